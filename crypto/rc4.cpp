#include "crypto/rc4.h"

#include <cstdint>
#include <utility>

namespace lantu {
namespace {

using std::uint32_t;

// 32-bit cells: byte cells would cost a widening load and partial-register
// writes in the tight loop.
using Rc4State = uint32_t[256];

void scheduleKey(Rc4State& s, std::string_view key) {
    for (uint32_t n = 0; n < 256; ++n) {
        s[n] = n;
    }
    if (key.empty()) {
        return;
    }
    uint32_t j = 0;
    for (uint32_t n = 0; n < 256; ++n) {
        j = (j + s[n] + static_cast<unsigned char>(key[n % key.size()])) & 255;
        std::swap(s[n], s[j]);
    }
}

uint32_t loadLittleEndian(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint32_t{u[0]} | (uint32_t{u[1]} << 8) | (uint32_t{u[2]} << 16) | (uint32_t{u[3]} << 24);
}

void storeLittleEndian(uint32_t word, char* p) {
    p[0] = static_cast<char>(word);
    p[1] = static_cast<char>(word >> 8);
    p[2] = static_cast<char>(word >> 16);
    p[3] = static_cast<char>(word >> 24);
}

}  // namespace

Bytes rc4(std::string_view data, std::string_view key) {
    Rc4State s;
    scheduleKey(s, key);
    // The indices are locals apart from the state, so that they stay in
    // registers while the state is written; j as a byte wraps by itself,
    // which keeps a masking step off the chain from one byte to the next.
    std::size_t i = 0;
    std::uint8_t j = 0;
    auto step = [&](std::size_t at) {
        const uint32_t si = s[at];
        j = static_cast<std::uint8_t>(j + si);
        const uint32_t sj = s[j];
        s[at] = sj;
        s[j] = si;
        return s[(si + sj) & 255];
    };
    auto nextByte = [&] {
        i = (i + 1) & 255;
        return step(i);
    };
    // Four keystream bytes, the first in the lowest eight bits. i is a
    // multiple of four on entry, so i + 1 to i + 3 need no wrapping.
    auto nextWord = [&] {
        uint32_t word = step(i + 1);
        word |= step(i + 2) << 8;
        word |= step(i + 3) << 16;
        i = (i + 4) & 255;
        return word | (step(i) << 24);
    };

    Bytes out(data.size(), '\0');
    const char* in = data.data();
    char* o = out.data();
    const std::size_t n = data.size();
    std::size_t k = 0;
    // A word at a time: the keystream bytes build up in a register.
    for (; k + 4 <= n; k += 4) {
        storeLittleEndian(loadLittleEndian(in + k) ^ nextWord(), o + k);
    }
    for (; k < n; ++k) {
        o[k] = static_cast<char>(static_cast<unsigned char>(in[k]) ^ nextByte());
    }
    return out;
}

}  // namespace lantu
