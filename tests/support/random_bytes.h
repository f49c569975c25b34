#pragma once

#include <cstddef>
#include <random>

#include "base/bytes.h"

namespace lantu::testing {

// `n` bytes from a seeded generator, so that a failing case can be replayed.
inline Bytes randomBytes(std::mt19937& random, std::size_t n) {
    Bytes bytes(n, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 255);
    }
    return bytes;
}

}  // namespace lantu::testing
