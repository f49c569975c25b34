#pragma once

#include <string_view>

namespace lantu {

// Only these may be handed to the desktop to open: http:// and https:// addresses.
bool isWebAddress(std::string_view address);

}  // namespace lantu
