#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "net/connectivity.h"
#include "net/http.h"
#include "net/web_address.h"

namespace lantu {

using HttpFetch = std::function<Bytes(std::string_view address)>;

// The most of an announcement kept: its text in bytes, and its link.
inline constexpr std::size_t kLongestAnnouncementText = 1024;
inline constexpr std::size_t kLongestAnnouncementLink = kLongestWebAddress;

// Fills `announcementList` from the server: up to ten attempts, stopping at
// two or more members or when the connectivity query answers false. Members
// are kept within those bounds as they come: a longer text is cut after the
// last whole character that fits; a longer link, which cut would name
// another page, becomes empty (no page).
void fetchAnnouncements(std::vector<Text>& announcementList,
                        const ConnectivityQuery& query = queryConnectivity,
                        const HttpFetch& fetch = httpGet);

}  // namespace lantu
