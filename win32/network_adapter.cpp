#include "win32/network_adapter.h"

#include "net/announcements.h"
#include "net/connectivity.h"
#include "net/http.h"
#include "win32/waiting.h"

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

void NetworkAdapter::fetchAnnouncements(std::vector<Text>& announcementList) {
    runWhilePainting([&] { lantu::fetchAnnouncements(announcementList); });
}

}  // namespace lantu::win32
