#include "texts/builtin_text.h"

#include <gtest/gtest.h>

#include "crypto/cipher.h"
#include "crypto/xor_pass.h"

namespace lantu {
namespace {

TEST(BytesToText, EndsAtTheFirstZeroByte) {
    EXPECT_EQ(bytesToText(std::string_view("\x41\x00\x42", 3)), "\x41");
    EXPECT_EQ(bytesToText(std::string_view("\x00\x41", 2)), "");
    EXPECT_EQ(bytesToText(""), "");
    EXPECT_EQ(bytesToText("\xC0\xBD\xCD\xBE"), "\xC0\xBD\xCD\xBE");
}

TEST(LoadBuiltinText, UndoesBothRecipes) {
    const Text plain = "http://127.0.0.1/\xC0\xBD";
    const Bytes scrambled = xorBytes(xorBytes(plain, 300), 7000);
    EXPECT_EQ(loadBuiltinText({scrambled, BuiltinText::Recipe::Scrambled, 300, 7000, {}}), plain);

    const Text password = "1234\xC0\xBD\xCD\xBE";
    const Bytes enciphered = encipherData(plain, password, CipherAlgorithm::Rc4);
    EXPECT_EQ(loadBuiltinText({enciphered, BuiltinText::Recipe::Enciphered, 0, 0, password}),
              plain);
}

TEST(LoadBuiltinText, DamagedDataGivesTextUpToItsFirstZeroByte) {
    const Bytes stored = xorBytes(xorBytes(std::string_view("ab\0cd", 5), 1), 2);
    EXPECT_EQ(loadBuiltinText({stored, BuiltinText::Recipe::Scrambled, 1, 2, {}}), "ab");
    EXPECT_EQ(loadBuiltinText({{}, BuiltinText::Recipe::Enciphered, 0, 0, "x"}), "");
}

}  // namespace
}  // namespace lantu
