#pragma once

#include <cstddef>
#include <string_view>

namespace lantu {

// The longest address browsers on Windows take (and the shell passes on whole).
inline constexpr std::size_t kLongestWebAddress = 2083;

// Only these may be handed to the desktop to open: http:// and https://
// addresses with a host, at most kLongestWebAddress bytes, and none of the
// characters a shell reads as its own: no control characters, spaces, quotes,
// <, >, |, ^ or backslashes.
bool isWebAddress(std::string_view address);

// Whether an http:// or https:// address names this computer (localhost,
// 127.0.0.0/8 or [::1]).
bool isLoopbackAddress(std::string_view address);

}  // namespace lantu
