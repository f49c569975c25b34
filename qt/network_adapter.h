#pragma once

#include <memory>

#include "viewer/ports.h"

namespace lantu {
struct Viewer;
}

namespace lantu::qt {

// The network port over the blocking HTTP code of net/.
class NetworkAdapter : public Network {
public:
    explicit NetworkAdapter(Clock& clock) : clock_(clock) {}
    ~NetworkAdapter() override;

    // The viewer whose handler hears of the announcements.
    void bind(Viewer& viewer) { *viewer_ = &viewer; }

    Bytes httpGet(std::string_view address) override;
    bool probeConnectivity() override;
    void requestAnnouncements() override;

private:
    Clock& clock_;
    // Read and cleared on the GUI thread only: a list that arrives after the
    // viewer has gone reaches no one.
    std::shared_ptr<Viewer*> viewer_ = std::make_shared<Viewer*>(nullptr);
};

}  // namespace lantu::qt
