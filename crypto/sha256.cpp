/*
 * Computes the SHA-256 digest of a byte string and returns it as lower-case hex. sha256Hex starts
 * from eight initial hash words, feeds each whole 64-byte block of the input to compressBlock,
 * then builds the padded tail in a local buffer and compresses it as one or two more blocks.
 * compressBlock expands a block into 64 schedule words, runs 64 rounds on a copy of the state and
 * adds the result back into the state it was given. The state is all that passes between calls, so
 * blocks must go in input order.
 */
#include "crypto/sha256.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace lantu {
namespace {

constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Only called with n from 2 to 25 here; n of 0 would shift by 32.
constexpr std::uint32_t rotateRight(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

using State = std::array<std::uint32_t, 8>;

void compressBlock(State& h, const unsigned char* block) {
    std::array<std::uint32_t, 64> w;
    for (int t = 0; t < 16; ++t) {
        w[t] = std::uint32_t{block[4 * t]} << 24 | std::uint32_t{block[4 * t + 1]} << 16 |
               std::uint32_t{block[4 * t + 2]} << 8 | std::uint32_t{block[4 * t + 3]};
    }
    // Each later word mixes four earlier ones, so w[16] needs w[0], w[1], w[9] and w[14].
    for (int t = 16; t < 64; ++t) {
        std::uint32_t s0 =
            rotateRight(w[t - 15], 7) ^ rotateRight(w[t - 15], 18) ^ (w[t - 15] >> 3);
        std::uint32_t s1 = rotateRight(w[t - 2], 17) ^ rotateRight(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    State v = h;
    for (int t = 0; t < 64; ++t) {
        std::uint32_t s1 = rotateRight(v[4], 6) ^ rotateRight(v[4], 11) ^ rotateRight(v[4], 25);
        std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        std::uint32_t t1 = v[7] + s1 + choice + kRoundConstants[t] + w[t];
        std::uint32_t s0 = rotateRight(v[0], 2) ^ rotateRight(v[0], 13) ^ rotateRight(v[0], 22);
        std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        std::uint32_t t2 = s0 + majority;
        // Shifts the eight working words down one place, with the new first word t1 + t2 and the
        // fifth word d + t1.
        v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (std::size_t k = 0; k < h.size(); ++k) {
        h[k] += v[k];
    }
}

}  // namespace

std::string sha256Hex(std::string_view data) {
    State h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // The largest multiple of 64 not above the size: 100 bytes give 64 here and a rest of 36.
    std::size_t whole = data.size() - data.size() % 64;
    for (std::size_t at = 0; at < whole; at += 64) {
        compressBlock(h, bytes + at);
    }
    // The rest, a one bit, zeros, and the length in bits: one block or two.
    std::array<unsigned char, 128> tail{};
    std::size_t rest = data.size() - whole;
    for (std::size_t k = 0; k < rest; ++k) {
        tail[k] = bytes[whole + k];
    }
    tail[rest] = 0x80;
    // The length takes the last 8 bytes of the tail. A rest of 55 puts 0x80 at 55 and fits in one
    // block; a rest of 56 leaves no room, so a second block follows. Empty input gives one block
    // starting with 0x80.
    std::size_t tailLength = rest < 56 ? 64 : 128;
    std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    for (int k = 0; k < 8; ++k) {
        // Big-endian: the most significant byte of the bit count lands at tailLength - 8.
        tail[tailLength - 1 - k] = static_cast<unsigned char>(bits >> (8 * k));
    }
    for (std::size_t at = 0; at < tailLength; at += 64) {
        compressBlock(h, tail.data() + at);
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    // Words h[0] to h[7], each most significant digit first: 8 words of 8 digits make 64.
    for (std::uint32_t word : h) {
        for (int shift = 28; shift >= 0; shift -= 4) {
            hex += kDigits[(word >> shift) & 0xf];
        }
    }
    return hex;
}

}  // namespace lantu
