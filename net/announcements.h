#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "net/connectivity.h"
#include "net/http.h"

namespace lantu {

using HttpFetch = std::function<Bytes(std::string_view address)>;

// Fills `announcementList` from the server: up to ten attempts, stopping at
// two or more members or when the connectivity query answers false.
void fetchAnnouncements(std::vector<Text>& announcementList,
                        const ConnectivityQuery& query = queryConnectivity,
                        const HttpFetch& fetch = httpGet);

}  // namespace lantu
