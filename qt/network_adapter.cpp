#include "qt/network_adapter.h"

#include <thread>
#include <utility>

#include <QCoreApplication>

#include "net/announcements.h"
#include "net/http.h"
#include "viewer/connectivity_probe.h"
#include "viewer/main_window_events.h"

namespace lantu::qt {

NetworkAdapter::~NetworkAdapter() {
    *viewer_ = nullptr;
}

Bytes NetworkAdapter::httpGet(std::string_view address) {
    return lantu::httpGet(address);
}

bool NetworkAdapter::probeConnectivity() {
    return lantu::probeConnectivity(clock_);
}

// The fetch runs on a thread of its own that nothing waits for: closing the
// viewer ends the process whatever the fetch is doing.
void NetworkAdapter::requestAnnouncements() {
    std::thread([viewer = viewer_] {
        std::vector<Text> list;
        lantu::fetchAnnouncements(list);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [viewer, list = std::move(list)]() mutable {
                if (*viewer != nullptr) {
                    OnAnnouncementsArrived(**viewer, std::move(list));
                }
            },
            Qt::QueuedConnection);
    }).detach();
}

}  // namespace lantu::qt
