#pragma once

#include <string_view>

#include "base/bytes.h"

namespace lantu {

// The RC4 stream cipher; the same call enciphers and deciphers. An empty key
// leaves the state the identity.
Bytes rc4(std::string_view data, std::string_view key);

}  // namespace lantu
