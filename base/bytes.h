#pragma once

#include <string>

namespace lantu {

// A length and that many bytes; zero bytes are allowed.
using Bytes = std::string;

// GBK (code page 936) bytes without a zero byte. Everything the system counts
// in bytes (catalog titles, search texts, server lists) is a Text.
using Text = std::string;

}  // namespace lantu
