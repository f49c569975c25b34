#include "crypto/des.h"

#include <bit>
#include <utility>

namespace lantu {
namespace {

using std::uint32_t;
using std::uint64_t;

// Tables of FIPS 46-3; bit numbers count from 1 at the most significant bit.
constexpr unsigned char kPermutedChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

constexpr unsigned char kPermutedChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr unsigned char kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr unsigned char kPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                            26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                            3,  9, 19, 13, 30, 6,  22, 11, 4,  25};

// Row by row: the outer two of the six input bits pick the row.
// clang-format off
constexpr unsigned char kSBoxes[8][64] = {
    {14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
      0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
      4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
     15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13},
    {15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
      3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
      0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
     13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9},
    {10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
     13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
     13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
      1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12},
    { 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
     13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
     10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
      3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14},
    { 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
     14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
      4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
     11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3},
    {12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
     10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
      9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
      4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13},
    { 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
     13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
      1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
      6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12},
    {13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
      1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
      7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
      2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11},
};
// clang-format on

// The round function keeps each half rotated left by one bit. Then the six
// expanded bits that feed S-box k lie together in one byte: for boxes 1, 3, 5, 7
// in the bytes of the half rotated right by four, for boxes 2, 4, 6, 8 in the
// bytes of the half itself. One table per S-box maps those six bits to the
// box's output already passed through P, in the same rotated layout.
using SpTables = std::array<std::array<uint32_t, 64>, 8>;

constexpr SpTables makeSpTables() {
    SpTables tables{};
    for (int box = 0; box < 8; ++box) {
        for (int bits = 0; bits < 64; ++bits) {
            int row = ((bits >> 4) & 2) | (bits & 1);
            int column = (bits >> 1) & 15;
            int output = kSBoxes[box][row * 16 + column];
            uint32_t permuted = 0;
            for (int position = 0; position < 32; ++position) {
                int source = kPermutation[position] - 1;  // output bit of the S-boxes, from 0
                if (source / 4 == box && ((output >> (3 - source % 4)) & 1) != 0) {
                    permuted |= 1u << (31 - position);
                }
            }
            tables[box][bits] = std::rotl(permuted, 1);
        }
    }
    return tables;
}

constexpr SpTables kSp = makeSpTables();

// Boxes 1 and 3, 5 and 7, 2 and 4, 6 and 8 read neighbouring bytes of the
// same word, so each pair shares one table indexed by those two bytes with
// their top two bits cleared: four look-ups a round instead of eight, for
// tables of 256 KiB of which a quarter is ever read. Made on first use.
struct PairTables {
    static constexpr int kHigh[4] = {0, 4, 1, 5};
    static constexpr int kLow[4] = {2, 6, 3, 7};
    std::array<std::array<uint32_t, 1 << 14>, 4> pairs;

    PairTables() {
        for (int pair = 0; pair < 4; ++pair) {
            for (int bits = 0; bits < (1 << 14); ++bits) {
                pairs[pair][bits] = kSp[kHigh[pair]][(bits >> 8) & 63] | kSp[kLow[pair]][bits & 63];
            }
        }
    }
};

const PairTables& pairTables() {
    static const PairTables tables;
    return tables;
}

// The round function and the permutations are inlined by force: left as
// calls, they cost a fifth of the speed and the overlap between the blocks.
[[gnu::always_inline]] inline uint32_t feistel(const PairTables& t, uint32_t half,
                                               const uint32_t* roundKey) {
    uint32_t odd = (std::rotr(half, 4) ^ roundKey[0]) & 0x3f3f3f3f;
    uint32_t even = (half ^ roundKey[1]) & 0x3f3f3f3f;
    return t.pairs[0][odd >> 16] | t.pairs[1][odd & 0xffff] | t.pairs[2][even >> 16] |
           t.pairs[3][even & 0xffff];
}

// Exchanges the bits of `a` selected by `mask` << `shift` with the bits of `b`
// selected by `mask`.
void swapBits(uint32_t& a, uint32_t& b, int shift, uint32_t mask) {
    uint32_t t = ((a >> shift) ^ b) & mask;
    b ^= t;
    a ^= t << shift;
}

uint32_t loadBigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void storeBigEndian(uint32_t v, unsigned char* p) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// The initial permutation as a few bit-group exchanges, ending in the rotated layout.
[[gnu::always_inline]] inline void initialPermutation(const unsigned char* in, uint32_t& left,
                                                      uint32_t& right) {
    left = loadBigEndian(in);
    right = loadBigEndian(in + 4);
    swapBits(left, right, 4, 0x0f0f0f0f);
    swapBits(left, right, 16, 0x0000ffff);
    swapBits(right, left, 2, 0x33333333);
    swapBits(right, left, 8, 0x00ff00ff);
    right = std::rotl(right, 1);
    uint32_t t = (left ^ right) & 0xaaaaaaaa;
    left ^= t;
    right ^= t;
    left = std::rotl(left, 1);
}

// The final permutation, undoing the initial one and the halves' exchange.
[[gnu::always_inline]] inline void finalPermutation(uint32_t left, uint32_t right,
                                                    unsigned char* out) {
    right = std::rotr(right, 1);
    uint32_t t = (left ^ right) & 0xaaaaaaaa;
    left ^= t;
    right ^= t;
    left = std::rotr(left, 1);
    swapBits(left, right, 8, 0x00ff00ff);
    swapBits(left, right, 2, 0x33333333);
    swapBits(right, left, 16, 0x0000ffff);
    swapBits(right, left, 4, 0x0f0f0f0f);
    storeBigEndian(right, out);
    storeBigEndian(left, out + 4);
}

// Several independent blocks go through the rounds side by side, so that the
// table look-ups of one block overlap with those of the others.
template <std::size_t... Lane>
void desLanes(const PairTables& t, const uint32_t* keys, const unsigned char* in,
              unsigned char* out, std::index_sequence<Lane...>) {
    uint32_t left[sizeof...(Lane)];
    uint32_t right[sizeof...(Lane)];
    (initialPermutation(in + 8 * Lane, left[Lane], right[Lane]), ...);
    for (int round = 0; round < 16; round += 2, keys += 4) {
        ((left[Lane] ^= feistel(t, right[Lane], keys)), ...);
        ((right[Lane] ^= feistel(t, left[Lane], keys + 2)), ...);
    }
    (finalPermutation(left[Lane], right[Lane], out + 8 * Lane), ...);
}

constexpr std::size_t kLanes = 8;

}  // namespace

DesKeySchedule desKeySchedule(const std::array<std::uint8_t, 8>& key, DesDirection direction) {
    uint64_t key64 = 0;
    for (std::uint8_t byte : key) {
        key64 = (key64 << 8) | byte;
    }
    uint64_t cd = 0;
    for (unsigned char bit : kPermutedChoice1) {
        cd = (cd << 1) | ((key64 >> (64 - bit)) & 1);
    }
    uint32_t c = static_cast<uint32_t>(cd >> 28);
    uint32_t d = static_cast<uint32_t>(cd & 0x0fffffff);

    DesKeySchedule schedule{};
    for (int round = 0; round < 16; ++round) {
        int shift = kKeyShifts[round];
        c = ((c << shift) | (c >> (28 - shift))) & 0x0fffffff;
        d = ((d << shift) | (d >> (28 - shift))) & 0x0fffffff;
        uint64_t halves = (uint64_t{c} << 28) | d;
        uint64_t roundKey = 0;
        for (unsigned char bit : kPermutedChoice2) {
            roundKey = (roundKey << 1) | ((halves >> (56 - bit)) & 1);
        }
        auto group = [&](int box) {
            return static_cast<uint32_t>(roundKey >> (42 - 6 * box)) & 63;
        };
        int slot = direction == DesDirection::Encipher ? round : 15 - round;
        schedule.words[2 * slot] = (group(0) << 24) | (group(2) << 16) | (group(4) << 8) | group(6);
        schedule.words[2 * slot + 1] =
            (group(1) << 24) | (group(3) << 16) | (group(5) << 8) | group(7);
    }
    return schedule;
}

void desBlocks(const DesKeySchedule& schedule, const unsigned char* in, unsigned char* out,
               std::size_t blocks) {
    const PairTables& t = pairTables();
    const uint32_t* keys = schedule.words.data();
    std::size_t block = 0;
    for (; block + kLanes <= blocks; block += kLanes) {
        desLanes(t, keys, in + 8 * block, out + 8 * block, std::make_index_sequence<kLanes>());
    }
    for (; block < blocks; ++block) {
        desLanes(t, keys, in + 8 * block, out + 8 * block, std::make_index_sequence<1>());
    }
}

}  // namespace lantu
