/*
 * Tests the DES container and RC4 cipher on their own. The DES core is checked against the
 * standard's worked example, and the threaded block runner is checked against one core, including
 * output that overlaps its input. The container is checked for round trips, exact sizes, password
 * folding, fallback for unknown algorithms, and the rejection of malformed containers, which
 * decipher to an empty result. craftedContainer writes any length field, valid or not, by
 * enciphering with desBlocks under kSymmetricPassword, so malformed containers can be made without
 * going through encipherData.
 */
#include "crypto/cipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "crypto/des.h"
#include "crypto/des_on_every_core.h"
#include "tests/support/random_bytes.h"

namespace lantu {
namespace {

using testing::randomBytes;

class CipherTest : public ::testing::Test {
protected:
    std::mt19937 random{20261212};
};

// Password bytes whose bits read the same in both directions, so that the
// container key is the password itself, zero-padded: containers with any
// length field can be made with DES alone.
constexpr std::string_view kSymmetricPassword = "fZB$~<";

// The length field is written unchecked, so zero, negative and oversized values reach
// decipherData. size must be a multiple of 8 and at least 4 + data.size().
Bytes craftedContainer(std::int32_t length, std::string_view data, std::size_t size) {
    Bytes plain(size, '\0');
    for (int i = 0; i < 4; ++i) {
        plain[i] = static_cast<char>(static_cast<std::uint32_t>(length) >> (8 * i));
    }
    plain.replace(4, data.size(), data);
    std::array<std::uint8_t, 8> key{};
    for (std::size_t i = 0; i < kSymmetricPassword.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(kSymmetricPassword[i]);
    }
    auto* bytes = reinterpret_cast<unsigned char*>(plain.data());
    // Enciphers size / 8 blocks in place, with the same buffer as both input and output.
    desBlocks(desKeySchedule(key, DesDirection::Encipher), bytes, bytes, size / 8);
    return plain;
}

TEST(Des, MatchesTheStandardsWorkedExample) {
    const std::array<std::uint8_t, 8> key = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
    const unsigned char plain[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const unsigned char expected[8] = {0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05};
    unsigned char block[8];
    desBlocks(desKeySchedule(key, DesDirection::Encipher), plain, block, 1);
    EXPECT_EQ(Bytes(block, block + 8), Bytes(expected, expected + 8));
    // Deciphering in place must restore the plain block.
    desBlocks(desKeySchedule(key, DesDirection::Decipher), block, block, 1);
    EXPECT_EQ(Bytes(block, block + 8), Bytes(plain, plain + 8));
}

// Large enough to be shared out among the threads; the results may land up
// to one block before their blocks, as the container's do.
TEST_F(CipherTest, DesOnEveryCoreGivesTheBytesOfOneCore) {
    // 307200 / 8 + 3 = 38403 blocks, so the blocks do not divide evenly.
    const std::size_t blocks = (300 << 10) / 8 + 3;
    const Bytes data = randomBytes(random, 8 * blocks);
    const DesKeySchedule schedule =
        desKeySchedule({0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1}, DesDirection::Decipher);
    Bytes oneCore(data.size(), '\0');
    desBlocks(schedule, reinterpret_cast<const unsigned char*>(data.data()),
              reinterpret_cast<unsigned char*>(oneCore.data()), blocks);
    for (std::size_t before = 0; before <= 8; ++before) {
        Bytes buffer = Bytes(before, '\0') + data;
        auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
        // Output starts `before` bytes ahead of its input, from 0 to 8 bytes, so it overwrites
        // input the threads have already read.
        desBlocksOnEveryCore(schedule, bytes + before, bytes, blocks);
        EXPECT_TRUE(buffer.substr(0, oneCore.size()) == oneCore) << before;
        // The last `before` bytes of the buffer lie past the output, so they must still hold the
        // tail of the input, untouched.
        EXPECT_EQ(buffer.substr(oneCore.size()), data.substr(data.size() - before)) << before;
    }
}

TEST(DesContainer, KeyBytesEnterDesWithTheirBitsReversed) {
    // "p" 70 and "w" 77 reversed are 0e and ee: DES key 0e ee 00 00 00 00 00 00.
    EXPECT_EQ(encipherData("abcd", "pw"), "\xb7\xda\xda\xb5\x55\xc8\xe2\x66");
    EXPECT_EQ(encipherData("abcd", ""), "\x38\x0c\xa0\x1e\xb3\x12\x2c\xb1");
}

TEST(Rc4, MatchesThePublishedExample) {
    EXPECT_EQ(encipherData("Plaintext", "Key", CipherAlgorithm::Rc4),
              "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");
}

TEST_F(CipherTest, RoundTrips) {
    for (std::size_t length : {1, 3, 4, 5, 11, 12, 13, 20, 1000, 65536}) {
        const Bytes plain = randomBytes(random, length);
        for (std::string_view password :
             {"", "a", "pw8fold", "\xC0\xBD\xCD\xBE\xCA\xD3\xC6\xB5x"}) {
            const Bytes container = encipherData(plain, password);
            EXPECT_EQ(container.size() % 8, 0u);
            // The container is 4 + length rounded up to 8, at most length + 11, so it stays below
            // length + 12.
            EXPECT_LT(container.size(), length + 12);
            EXPECT_EQ(decipherData(container, password), plain);
            EXPECT_EQ(decipherData(encipherData(plain, password, CipherAlgorithm::Rc4), password,
                                   CipherAlgorithm::Rc4),
                      plain);
        }
    }
}

// Every length across the first blocks, where the container's padding and the
// length check meet, under random passwords (texts: no zero byte, any length).
TEST_F(CipherTest, RoundTripsEveryShortLengthUnderRandomPasswords) {
    for (std::size_t length = 1; length <= 64; ++length) {
        for (int round = 0; round < 8; ++round) {
            Bytes password = randomBytes(random, random() % 20);
            for (char& c : password) {
                // Maps every byte into 1..255, so no password is cut short at a zero byte.
                c = static_cast<char>(1 + static_cast<unsigned char>(c) % 255);
            }
            const Bytes plain = randomBytes(random, length);
            const Bytes container = encipherData(plain, password);
            EXPECT_EQ(container.size(), (4 + length + 7) / 8 * 8) << length;
            EXPECT_EQ(decipherData(container, password), plain) << length;
            const Bytes stream = encipherData(plain, password, CipherAlgorithm::Rc4);
            // RC4 adds no field and no padding.
            EXPECT_EQ(stream.size(), length);
            EXPECT_EQ(decipherData(stream, password, CipherAlgorithm::Rc4), plain) << length;
        }
    }
}

TEST_F(CipherTest, ContainerHasNoPaddingWhenTheLengthFieldFillsTheBlock) {
    // "abcd" plus the field is exactly 8 bytes; one more byte needs a second block.
    EXPECT_EQ(encipherData("abcd", "p").size(), 8u);
    EXPECT_EQ(encipherData("abcde", "p").size(), 16u);
}

TEST_F(CipherTest, PasswordsFoldIntoEightBytesAndEndAtZero) {
    const Bytes plain = randomBytes(random, 50);
    const Bytes nine = "ABCDEFGHI";
    Bytes eight = nine.substr(0, 8);
    // The ninth byte XORed into the first gives the same eight folded bytes, so the containers
    // must match.
    eight[0] = static_cast<char>(nine[0] ^ nine[8]);
    EXPECT_EQ(encipherData(plain, nine), encipherData(plain, eight));
    EXPECT_EQ(encipherData(plain, std::string_view("ab\0cd", 5)), encipherData(plain, "ab"));
    EXPECT_EQ(encipherData(plain, std::string_view("ab\0cd", 5), CipherAlgorithm::Rc4),
              encipherData(plain, "ab", CipherAlgorithm::Rc4));
    // The most significant bit of a key byte has no effect.
    EXPECT_EQ(encipherData(plain, "\x80"), encipherData(plain, ""));
}

TEST_F(CipherTest, OtherAlgorithmsMeanTheDesContainer) {
    const Bytes plain = randomBytes(random, 30);
    const Bytes container = encipherData(plain, "pw");
    // Algorithm values 3 and 0, cast into the enum, give the same bytes as the default DES
    // container.
    EXPECT_EQ(encipherData(plain, "pw", static_cast<CipherAlgorithm>(3)), container);
    EXPECT_EQ(decipherData(container, "pw", static_cast<CipherAlgorithm>(3)), plain);
    EXPECT_EQ(decipherData(container, "pw", static_cast<CipherAlgorithm>(0)), plain);
}

TEST_F(CipherTest, Rc4WithAnEmptyPasswordUsesTheIdentityState) {
    // The keystream of the identity state begins 02 05 07 0d.
    EXPECT_EQ(decipherData(Bytes(4, '\0'), "", CipherAlgorithm::Rc4), "\x02\x05\x07\x0d");
    // An empty input gives an empty output, whatever the key.
    EXPECT_EQ(encipherData("", "key", CipherAlgorithm::Rc4), "");
}

TEST_F(CipherTest, EncipheringNothingGivesNothing) {
    EXPECT_EQ(encipherData("", "pw"), "");
}

TEST_F(CipherTest, RejectsMalformedContainers) {
    const std::string_view password = kSymmetricPassword;
    struct Case {
        const char* what;
        Bytes data;
    };
    const Case cases[] = {
        {"empty", ""},
        {"length 12", encipherData(randomBytes(random, 4), password) + randomBytes(random, 4)},
        {"not a multiple of 8", encipherData(randomBytes(random, 20), password) + "x"},
        {"shorter than a block", "1234567"},
        {"length field 0", craftedContainer(0, "", 8)},
        {"negative length", craftedContainer(-5, randomBytes(random, 4), 16)},
        {"length beyond the data", craftedContainer(13, randomBytes(random, 12), 16)},
        {"length far beyond the data", craftedContainer(0x7fffffff, randomBytes(random, 4), 8)},
        {"more than one block of padding", craftedContainer(3, randomBytes(random, 3), 16)},
        {"wrong password", encipherData(randomBytes(random, 3), "other")},
    };
    for (const Case& c : cases) {
        // Each malformed case deciphers to an empty string; a valid container with length 0 would
        // look the same, which is why length 0 is itself rejected.
        EXPECT_EQ(decipherData(c.data, password), "") << c.what;
    }
}

TEST_F(CipherTest, AcceptsTheLengthsAtTheEdgesOfTheCheck) {
    const Bytes plain = randomBytes(random, 12);
    // L = n - 4, and the smallest L with n < L + 12.
    EXPECT_EQ(decipherData(craftedContainer(12, plain, 16), kSymmetricPassword), plain);
    EXPECT_EQ(decipherData(craftedContainer(5, plain, 16), kSymmetricPassword), plain.substr(0, 5));
    // With n = 16 the accepted range traced here is 5 to 12; L = 4 fails n < L + 12 because 16 <
    // 16 is false.
    EXPECT_EQ(decipherData(craftedContainer(4, plain, 16), kSymmetricPassword), "");
}

}  // namespace
}  // namespace lantu
