#pragma once

#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace lantu {

// Members of a "|"-separated GBK list; the second byte of a double-byte
// character is never a separator, and a trailing "|" adds no member.
std::vector<Text> splitServerList(std::string_view text);

}  // namespace lantu
