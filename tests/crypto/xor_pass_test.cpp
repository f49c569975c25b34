#include "crypto/xor_pass.h"

#include <gtest/gtest.h>

namespace lantu {
namespace {

Bytes everyByte() {
    Bytes bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    return bytes + "tail";  // a length that leaves a partial word at the end
}

TEST(XorBytes, OnlyTheLowEightBitsOfTheKeyAct) {
    const Bytes input = everyByte();
    EXPECT_EQ(xorBytes(input, 256), input);
    EXPECT_EQ(xorBytes(input, 0x12345600), input);
    Bytes inverted = xorBytes(input, 0x1ff);
    ASSERT_EQ(inverted.size(), input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char>(inverted[i]),
                  static_cast<unsigned char>(~static_cast<unsigned char>(input[i])));
    }
}

TEST(XorBytes, EveryLengthAndOffsetMatchesOneByteAtATime) {
    const Bytes input = everyByte();
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t offset = 0; offset < 8; ++offset) {
            std::string_view part = std::string_view(input).substr(offset, length);
            Bytes expected(part);
            for (char& c : expected) {
                c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x5a);
            }
            EXPECT_EQ(xorBytes(part, 0x75a), expected) << length << " at " << offset;
        }
    }
}

TEST(XorBytes, TwoPassesEqualOnePassWithTheKeysCombined) {
    const Bytes input = everyByte();
    EXPECT_EQ(xorBytes(xorBytes(input, 1291), 77), xorBytes(input, (1291 ^ 77) & 255));
}

}  // namespace
}  // namespace lantu
