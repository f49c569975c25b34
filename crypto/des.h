#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lantu {

enum class DesDirection { Encipher, Decipher };

// The sixteen round keys of standard DES (FIPS 46-3) in the order one direction
// uses them, two words per round laid out for the round function in des.cpp.
struct DesKeySchedule {
    std::array<std::uint32_t, 32> words;
};

// `key` in the standard bit order: the first byte's most significant bit is key bit 1.
DesKeySchedule desKeySchedule(const std::array<std::uint8_t, 8>& key, DesDirection direction);

// Runs each of `blocks` 8-byte blocks through DES by itself (ECB), in order,
// each block read before its result is written: `out` may be `in` or lie before it.
void desBlocks(const DesKeySchedule& schedule, const unsigned char* in, unsigned char* out,
               std::size_t blocks);

}  // namespace lantu
