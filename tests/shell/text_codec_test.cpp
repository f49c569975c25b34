#include "shell/text_codec.h"

#include <gtest/gtest.h>

namespace lantu {
namespace {

TEST(TextCodec, ConvertsBetweenUtf8AndGbk) {
    EXPECT_EQ(utf8ToGbk("视频ab"), std::optional<Text>("\xCA\xD3\xC6\xB5" "ab"));
    EXPECT_EQ(gbkToUtf8("\xCA\xD3\xC6\xB5" "ab"), std::optional<std::string>("视频ab"));
    EXPECT_EQ(gbk("　"), "\xA1\xA1");  // the full-width space
}

TEST(TextCodec, StrictConversionsFailWhole) {
    EXPECT_EQ(utf8ToGbk("\xEF\xBB\xBF" "abc"), std::nullopt);  // GBK has no byte-order mark
    EXPECT_EQ(utf8ToGbk("ab\xC3"), std::nullopt);              // cut inside a character
    EXPECT_EQ(gbkToUtf8("ab\xFF"), std::nullopt);
}

TEST(TextCodec, LossyConversionReplacesWhatItCannotRead) {
    EXPECT_EQ(gbkToUtf8Lossy("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(gbkToUtf8Lossy("\xCA\xD3\xCA"), "视\xEF\xBF\xBD");
}

}  // namespace
}  // namespace lantu
