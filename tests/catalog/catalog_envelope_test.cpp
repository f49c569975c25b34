#include "catalog/catalog_envelope.h"

#include <gtest/gtest.h>

#include <random>

#include "crypto/cipher.h"
#include "crypto/xor_pass.h"
#include "tests/support/random_bytes.h"
#include "texts/builtin_texts.h"

namespace lantu {
namespace {

using testing::randomBytes;

TEST(CatalogEnvelope, DecodesWhatItEncodes) {
    std::mt19937 random(3);
    for (std::size_t n : {1u, 7u, 8u, 9u, 21u, 64u, 1000u, 4097u}) {
        std::string content = randomBytes(random, n);
        Bytes file = encodeCatalog(content);
        EXPECT_NE(file.find(content.substr(0, 8)), 0u);
        EXPECT_EQ(decodeCatalog(file), content) << n;
    }
}

// The envelope as written out: decipher, then the two XOR passes one after the other.
TEST(CatalogEnvelope, EqualsDecipheringThenTwoXorPasses) {
    std::mt19937 random(5);
    std::string content = randomBytes(random, 333);
    Bytes file = encodeCatalog(content);
    auto [first, second] = builtin::catalogContentKeys();
    Bytes deciphered = decipherData(file, loadBuiltinText(builtin::catalogPassword()),
                                    CipherAlgorithm::DesContainer);
    EXPECT_EQ(xorBytes(xorBytes(deciphered, first), second), content);
}

TEST(CatalogEnvelope, WhatDoesNotDecipherDecodesEmpty) {
    std::mt19937 random(9);
    Bytes file = encodeCatalog("some catalog content");
    EXPECT_EQ(decodeCatalog(""), "");
    EXPECT_EQ(decodeCatalog(file.substr(0, file.size() - 1)), "");
    EXPECT_EQ(decodeCatalog(file.substr(0, file.size() - 8)), "");
    for (int round = 0; round < 200; ++round) {
        std::string junk = randomBytes(random, 8 * (random() % 10));
        EXPECT_NO_FATAL_FAILURE(decodeCatalog(junk));
    }
    Bytes other = encipherData("some catalog content", "wrong!", CipherAlgorithm::DesContainer);
    EXPECT_NE(decodeCatalog(other), "some catalog content");
}

}  // namespace
}  // namespace lantu
