#pragma once

#include <vector>

#include "shell/bytes.h"

namespace lantu {

// Fills `announcementList` from the server: up to ten attempts, stopping at
// two or more members or when the connectivity query answers false.
void fetchAnnouncements(std::vector<Text>& announcementList);

}  // namespace lantu
