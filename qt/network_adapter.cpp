#include "qt/network_adapter.h"

#include "net/announcements.h"
#include "net/http.h"
#include "viewer/connectivity_probe.h"

namespace lantu::qt {

Bytes NetworkAdapter::httpGet(std::string_view address) {
    return lantu::httpGet(address);
}

bool NetworkAdapter::probeConnectivity() {
    return lantu::probeConnectivity(clock_);
}

void NetworkAdapter::fetchAnnouncements(std::vector<Text>& announcementList) {
    lantu::fetchAnnouncements(announcementList);
}

}  // namespace lantu::qt
