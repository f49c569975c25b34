#pragma once

#include <string_view>

namespace lantu {

// Only these may be handed to the desktop to open: http:// and https://
// addresses with a host and no control characters or spaces.
bool isWebAddress(std::string_view address);

// Whether an http:// or https:// address names this computer (localhost,
// 127.0.0.0/8 or [::1]).
bool isLoopbackAddress(std::string_view address);

}  // namespace lantu
