#pragma once

#include "viewer/ports.h"

namespace lantu::qt {

// The network port over the blocking HTTP code of net/.
class NetworkAdapter : public Network {
public:
    explicit NetworkAdapter(Clock& clock) : clock_(clock) {}

    Bytes httpGet(std::string_view address) override;
    bool probeConnectivity() override;
    void fetchAnnouncements(std::vector<Text>& announcementList) override;

private:
    Clock& clock_;
};

}  // namespace lantu::qt
