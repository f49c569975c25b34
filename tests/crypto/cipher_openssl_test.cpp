/*
 * Checks the cipher module against OpenSSL as an outside reference. The suite loads the default
 * and legacy providers once, because DES-ECB and RC4 come from the legacy one. For the DES
 * container, the test builds the expected plaintext itself with container(): a four-byte
 * little-endian length, the data, then zero padding. It derives the DES key with standardDesKey
 * and enciphers with opensslRun with padding off. The results are compared with encipherData,
 * decipherData and decipherContainerInPlace. RC4 is compared directly on raw bytes.
 */
#include "crypto/cipher.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdint>
#include <random>

#include "tests/support/random_bytes.h"

namespace lantu {
namespace {

using testing::randomBytes;

// OpenSSL as the independent check. DES lives in its legacy provider.
class CipherOpenSslTest : public ::testing::Test {
protected:
    // The ASSERTs run after both loads, so a missing legacy provider fails the whole suite instead
    // of each DES or RC4 test.
    static void SetUpTestSuite() {
        defaultProvider = OSSL_PROVIDER_load(nullptr, "default");
        legacyProvider = OSSL_PROVIDER_load(nullptr, "legacy");
        ASSERT_NE(defaultProvider, nullptr);
        ASSERT_NE(legacyProvider, nullptr);
    }
    // Unloaded again so that the leak check of the sanitizer build sees none.
    static void TearDownTestSuite() {
        OSSL_PROVIDER_unload(legacyProvider);
        OSSL_PROVIDER_unload(defaultProvider);
    }
    static inline OSSL_PROVIDER* defaultProvider = nullptr;
    static inline OSSL_PROVIDER* legacyProvider = nullptr;

    std::mt19937 random{20261212};
};

Bytes opensslRun(const EVP_CIPHER* cipher, std::string_view key, std::string_view data,
                 bool encipher) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The first init chooses cipher and direction without a key, so the key length can be set
    // before the key is given. RC4 accepts 1 to 16 bytes here. The second init passes -1 to keep
    // the direction.
    EXPECT_EQ(EVP_CipherInit_ex(ctx, cipher, nullptr, nullptr, nullptr, encipher ? 1 : 0), 1);
    EXPECT_EQ(EVP_CIPHER_CTX_set_key_length(ctx, static_cast<int>(key.size())), 1);
    EXPECT_EQ(EVP_CipherInit_ex(ctx, nullptr, nullptr,
                                reinterpret_cast<const unsigned char*>(key.data()), nullptr, -1),
              1);
    // With padding off, OpenSSL adds no block of its own. DES input must then be a whole number of
    // blocks, which the sizes built by container() always are.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    // Sixteen spare bytes leave room beyond the input; the buffer is trimmed to what Update and
    // Final wrote.
    Bytes out(data.size() + 16, '\0');
    int written = 0;
    int last = 0;
    EXPECT_EQ(EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written,
                               reinterpret_cast<const unsigned char*>(data.data()),
                               static_cast<int>(data.size())),
              1);
    EXPECT_EQ(
        EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &last), 1);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// The container key as standard DES reads it: the password folded into eight
// bytes, each byte's bits reversed.
Bytes standardDesKey(std::string_view password) {
    Bytes key(8, '\0');
    for (std::size_t p = 0; p < password.size(); ++p) {
        // Byte p is XORed into slot p % 8, so a ninth byte folds back onto the first.
        key[p % 8] = static_cast<char>(key[p % 8] ^ password[p]);
    }
    for (char& c : key) {
        unsigned char b = static_cast<unsigned char>(c);
        unsigned char r = 0;
        for (int bit = 0; bit < 8; ++bit) {
            // Bit k of b becomes bit 7 - k of r. For example "p" 0x70 (0111 0000) becomes 0x0E
            // (0000 1110).
            r = static_cast<unsigned char>((r << 1) | ((b >> bit) & 1));
        }
        c = static_cast<char>(r);
    }
    return key;
}

Bytes container(std::int32_t length, std::string_view data, std::size_t size) {
    Bytes plain(size, '\0');
    for (int i = 0; i < 4; ++i) {
        // Little-endian: a length of 50 gives 32 00 00 00. A negative length is written as its
        // two's-complement bytes.
        plain[i] = static_cast<char>(static_cast<std::uint32_t>(length) >> (8 * i));
    }
    // The caller must give size >= 4 + data.size(); everything after the data stays zero as
    // padding.
    plain.replace(4, data.size(), data);
    return plain;
}

Bytes opensslContainer(std::int32_t length, std::string_view data, std::size_t size,
                       std::string_view password) {
    return opensslRun(EVP_des_ecb(), standardDesKey(password), container(length, data, size), true);
}

TEST_F(CipherOpenSslTest, DesContainerAgreesWithOpenSsl) {
    for (int round = 0; round < 200; ++round) {
        const Bytes password = randomBytes(random, random() % 20);
        const Bytes plain = randomBytes(random, 1 + random() % 100);
        // standardDesKey folds every byte, including those after a zero, so such passwords would
        // not match here.
        if (password.find('\0') != Bytes::npos) {
            continue;  // a password ends at its first zero byte; checked apart
        }
        // Rounds the length field plus data up to whole blocks: n = 1 or 4 gives 8, n = 5 gives
        // 16.
        const std::size_t size = (4 + plain.size() + 7) / 8 * 8;
        const Bytes theirs =
            opensslContainer(static_cast<std::int32_t>(plain.size()), plain, size, password);
        EXPECT_EQ(encipherData(plain, password), theirs);
        EXPECT_EQ(decipherData(theirs, password), plain);
    }
}

TEST_F(CipherOpenSslTest, DesRunsManyBlocksAsOpenSslDoes) {
    // Long enough for every grouping of blocks, with a remainder.
    const Bytes plain = randomBytes(random, 8 * 37 - 4);
    const Bytes password = "pw8fold";
    // 292 data bytes plus the 4-byte field fill exactly 37 blocks, so the container has no
    // padding.
    EXPECT_EQ(encipherData(plain, password), opensslContainer(8 * 37 - 4, plain, 8 * 37, password));
}

TEST_F(CipherOpenSslTest, ContainerDecipheredOnEveryCoreAgreesWithOpenSsl) {
    // Over a mebibyte, with blocks that do not share out evenly.
    const Bytes plain = randomBytes(random, (1 << 20) + 8 * 3 + 1);
    const Bytes password = "pw8fold";
    const std::size_t size = (4 + plain.size() + 7) / 8 * 8;
    const Bytes theirs =
        opensslContainer(static_cast<std::int32_t>(plain.size()), plain, size, password);
    // EXPECT_TRUE on == reports only true or false, so a failure prints no mebibyte-long operands.
    EXPECT_TRUE(encipherData(plain, password) == theirs);
    Bytes inPlace = theirs;
    // Afterwards the buffer equals the plain data, so deciphering in place also strips the length
    // field and the padding.
    decipherContainerInPlace(inPlace, password);
    EXPECT_TRUE(inPlace == plain);
}

TEST_F(CipherOpenSslTest, Rc4AgreesWithOpenSsl) {
    for (int round = 0; round < 100; ++round) {
        const Bytes password = randomBytes(random, 1 + random() % 16);
        const Bytes data = randomBytes(random, random() % 600);
        if (password.find('\0') != Bytes::npos) {
            continue;
        }
        // RC4 is its own inverse, so OpenSSL's enciphering of data must equal decipherData of
        // data, and the reverse.
        const Bytes theirs = opensslRun(EVP_rc4(), password, data, true);
        EXPECT_EQ(decipherData(data, password, CipherAlgorithm::Rc4), theirs);
        EXPECT_EQ(encipherData(theirs, password, CipherAlgorithm::Rc4), data);
    }
}

TEST_F(CipherOpenSslTest, EmptyPasswordIsTheAllZeroKey) {
    const Bytes plain = randomBytes(random, 50);
    // 50 bytes plus the field is 54, rounded up to 56.
    EXPECT_EQ(encipherData(plain, ""), opensslContainer(50, plain, 56, ""));
}

}  // namespace
}  // namespace lantu
