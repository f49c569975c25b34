#pragma once

#include <cstddef>
#include <string_view>

namespace lantu {

// Where needle first occurs in haystack, or npos: the platform's fastest
// substring search, for scanning whole catalogs.
std::size_t findBytes(std::string_view haystack, std::string_view needle);

}  // namespace lantu
