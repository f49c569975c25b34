#include "qt/network_adapter.h"

#include <mutex>
#include <string>
#include <thread>

#include "net/announcements.h"
#include "net/http.h"
#include "qt/waiting.h"
#include "viewer/connectivity_probe.h"

namespace lantu::qt {

// Nothing waits for the announcement fetch: closing the viewer ends the
// process with the fetch still running, and a view may go while its fetch
// runs on. The fetch hands its list over only while the view exists.
struct NetworkAdapter::Delivery {
    explicit Delivery(QObject* receiver) : receiver(receiver) {}
    std::mutex mutex;
    QObject* receiver;
};

NetworkAdapter::NetworkAdapter(Clock& clock)
    : clock_(clock), delivery_(std::make_shared<Delivery>(&receiver_)) {}

NetworkAdapter::~NetworkAdapter() {
    std::lock_guard lock(delivery_->mutex);
    delivery_->receiver = nullptr;
}

Bytes NetworkAdapter::httpGet(std::string_view address) {
    Bytes body;
    waitWithoutInput([&, address = std::string(address)] { body = lantu::httpGet(address); });
    return body;
}

// The pauses between the queries are the worker's: the window paints through them.
bool NetworkAdapter::probeConnectivity() {
    bool online = false;
    waitWithoutInput([&] { online = lantu::probeConnectivity(clock_); });
    return online;
}

void NetworkAdapter::requestAnnouncements() {
    std::thread([this, delivery = delivery_] {
        std::vector<Text> list;
        lantu::fetchAnnouncements(list);
        std::lock_guard lock(delivery->mutex);
        if (delivery->receiver != nullptr) {
            QMetaObject::invokeMethod(
                delivery->receiver,
                [this, list = std::move(list)]() mutable {
                    if (arrived_) {
                        arrived_(std::move(list));
                    }
                },
                Qt::QueuedConnection);
        }
    }).detach();
}

}  // namespace lantu::qt
