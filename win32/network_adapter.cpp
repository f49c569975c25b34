#include "win32/network_adapter.h"

#include <memory>
#include <thread>
#include <utility>

#include "net/announcements.h"
#include "net/http.h"
#include "viewer/connectivity_probe.h"
#include "win32/waiting.h"
#include "win32/window_messages.h"

namespace lantu::win32 {

Bytes NetworkAdapter::httpGet(std::string_view address) {
    Bytes body;
    runWhilePainting([&] { body = lantu::httpGet(address); });
    return body;
}

// The pauses between queries are the worker's; the windows paint meanwhile.
bool NetworkAdapter::probeConnectivity() {
    bool online = false;
    runWhilePainting([&] { online = lantu::probeConnectivity(clock_); });
    return online;
}

// The fetch runs on a thread of its own that nothing waits for: closing the
// viewer ends the process whatever the fetch is doing. A window that has gone
// meanwhile takes no message, and the list goes with the thread.
void NetworkAdapter::requestAnnouncements() {
    std::thread([window = mainWindow_] {
        auto list = std::make_unique<std::vector<Text>>();
        lantu::fetchAnnouncements(*list);
        if (PostMessageW(window, kAnnouncementsArrived, 0, reinterpret_cast<LPARAM>(list.get()))) {
            list.release();
        }
    }).detach();
}

}  // namespace lantu::win32
