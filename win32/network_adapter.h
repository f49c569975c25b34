#pragma once

#include "ui/ports.h"

namespace lantu::win32 {

// The network port over the blocking fetches of net/, each run off the GUI
// thread while the windows go on painting.
class NetworkAdapter : public Network {
public:
    explicit NetworkAdapter(Clock& clock) : clock_(clock) {}

    Bytes httpGet(std::string_view address) override;
    bool probeConnectivity() override;
    void fetchAnnouncements(std::vector<Text>& announcementList) override;

private:
    Clock& clock_;
};

}  // namespace lantu::win32
