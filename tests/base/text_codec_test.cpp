#include "base/text_codec.h"

#include <gtest/gtest.h>

namespace lantu {
namespace {

using namespace std::string_literals;

const Text kVideoGbk = "\xCA\xD3\xC6\xB5";        // 视频
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

TEST(TextCodec, ConvertsBetweenUtf8AndGbk) {
    EXPECT_EQ(utf8ToGbk("视频ab"), kVideoGbk + "ab");
    EXPECT_EQ(gbkToUtf8(kVideoGbk + "ab"), "视频ab");
    EXPECT_EQ(gbk("　"), "\xA1\xA1");  // the full-width space
}

TEST(TextCodec, KeepsEmptyTextsZeroBytesAndTheEuroSign) {
    EXPECT_EQ(utf8ToGbk(""), "");
    EXPECT_EQ(gbkToUtf8(""), "");
    EXPECT_EQ(gbkToUtf8Lossy(""), "");
    EXPECT_EQ(utf8ToGbk("a\0b"s), "a\0b"s);
    EXPECT_EQ(gbkToUtf8("\x81\x7C"), "亅");  // its second byte is "|"
    EXPECT_EQ(gbkToUtf8("\x80"), "€");
    EXPECT_EQ(utf8ToGbk("€"), "\x80");
}

TEST(TextCodec, StrictConversionsFailWhole) {
    EXPECT_EQ(utf8ToGbk("\xEF\xBB\xBF"s + "abc"), std::nullopt);  // GBK has no byte-order mark
    EXPECT_EQ(utf8ToGbk("ab\xC3"), std::nullopt);                 // cut inside a character
    EXPECT_EQ(utf8ToGbk("a😀"), std::nullopt);                     // no place in GBK
    EXPECT_EQ(utf8ToGbk("\xED\xA0\x80"), std::nullopt);           // a lone surrogate
    EXPECT_EQ(gbkToUtf8("ab\xFF"), std::nullopt);
    EXPECT_EQ(gbkToUtf8("\x81\x20"), std::nullopt);  // a first byte without its second
}

TEST(TextCodec, LossyConversionReplacesWhatItCannotRead) {
    EXPECT_EQ(gbkToUtf8Lossy("a\xFF"s + "b"), "a" + kReplacement + "b");
    EXPECT_EQ(gbkToUtf8Lossy("\xCA\xD3\xCA"), "视" + kReplacement);
    EXPECT_EQ(gbkToUtf8Lossy("a\x81 b"), "a" + kReplacement + " b");
}

}  // namespace
}  // namespace lantu
