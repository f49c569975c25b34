#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>

#include "viewer/ports.h"

namespace lantu::qt {

// The network port over the blocking HTTP code of net/: a handler's fetch or
// probe runs off the GUI thread while the window waits without input, and the
// announcement list comes from a thread of its own.
class NetworkAdapter : public Network {
public:
    using AnnouncementsArrived = std::function<void(std::vector<Text>)>;

    explicit NetworkAdapter(Clock& clock);
    ~NetworkAdapter() override;
    NetworkAdapter(const NetworkAdapter&) = delete;
    NetworkAdapter& operator=(const NetworkAdapter&) = delete;

    // Where the announcement list goes, on the GUI thread, once its fetch has ended.
    void whenAnnouncementsArrive(AnnouncementsArrived arrived) { arrived_ = std::move(arrived); }

    Bytes httpGet(std::string_view address) override;
    bool probeConnectivity() override;
    void requestAnnouncements() override;

private:
    struct Delivery;

    Clock& clock_;
    AnnouncementsArrived arrived_;
    QObject receiver_;  // the list is delivered in its name while the view lives
    std::shared_ptr<Delivery> delivery_;
};

}  // namespace lantu::qt
