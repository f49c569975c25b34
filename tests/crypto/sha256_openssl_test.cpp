#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>

#include "crypto/sha256.h"
#include "tests/support/random_bytes.h"

namespace lantu {
namespace {

std::string opensslSha256Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EXPECT_EQ(EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr), 1);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int k = 0; k < length; ++k) {
        hex += kDigits[digest[k] >> 4];
        hex += kDigits[digest[k] & 0xf];
    }
    return hex;
}

TEST(Sha256OpenSsl, TheSameDigestForEveryLengthAroundTheBlocks) {
    std::mt19937 random{20261213};
    for (std::size_t length = 0; length < 300; ++length) {
        const std::string data = testing::randomBytes(random, length);
        ASSERT_EQ(sha256Hex(data), opensslSha256Hex(data)) << length;
    }
}

}  // namespace
}  // namespace lantu
