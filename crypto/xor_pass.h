#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace lantu {

// Every byte XORed with the key's low byte; the pass is its own inverse.
Bytes xorBytes(std::string_view bytes, std::uint32_t key);
// The same pass over `bytes` where they lie, for data of tens of megabytes.
void xorBytesInPlace(Bytes& bytes, std::uint32_t key);

}  // namespace lantu
