#pragma once

#include <string_view>

namespace lantu {

// The badge picture: a PNG file with per-pixel transparency.
std::string_view badgeImage();

}  // namespace lantu
