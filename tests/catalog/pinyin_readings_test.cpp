/*
 * Checks the pinyin reading tables through the GBK bytes of sample characters. readingsOf converts
 * UTF-8 text to GBK, picks the table slot for a single byte or for a lead and trail pair, and
 * collects the toneless syllables of that slot's reading set. The second test walks every two-byte
 * GBK code, decodes it with the platform converter, and requires a reading for each Han character
 * outside a fixed exception list.
 */
#include "catalog/pinyin_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "base/text_codec.h"

namespace lantu {
namespace {

// Only the first one or two GBK bytes are read. A single byte is its own index into
// kCharacterSets, as the direct lookups of ',' and '+' show. A pair goes through characterIndex.
// The set removes duplicates, so a character whose readings differ only in tone gives one
// syllable.
std::set<std::string> readingsOf(const std::string& utf8) {
    Text text = gbk(utf8);
    int index = text.size() == 1 ? static_cast<unsigned char>(text[0])
                                 : pinyin::characterIndex(static_cast<unsigned char>(text[0]),
                                                          static_cast<unsigned char>(text[1]));
    std::set<std::string> readings;
    for (std::uint16_t s : pinyin::readingSet(pinyin::kCharacterSets[index])) {
        readings.emplace(pinyin::syllable(s));
    }
    return readings;
}

// Decodes a three-byte UTF-8 sequence; for example E7 9B B4 gives 0x7000 | 0x6C0 | 0x34 = 0x76F4.
// Both Han ranges tested below lie in three-byte UTF-8, so any other length returns 0, which falls
// outside them and is skipped.
char32_t onlyCodePoint(const std::string& utf8) {
    auto b = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(utf8[k]));
    };
    if (utf8.size() == 3) {
        return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    }
    return 0;
}

TEST(PinyinReadings, GivesEveryReadingWithoutTones) {
    using Readings = std::set<std::string>;
    EXPECT_EQ(readingsOf("直"), (Readings{"zhi"}));
    EXPECT_TRUE(readingsOf("行").contains("xing") && readingsOf("行").contains("hang"));
    EXPECT_TRUE(readingsOf("长").contains("chang") && readingsOf("长").contains("zhang"));
    EXPECT_TRUE(readingsOf("女").contains("nv") && readingsOf("女").contains("nu"));
    EXPECT_EQ(readingsOf("Ｐ"), (Readings{"p"}));
    EXPECT_EQ(readingsOf("P"), (Readings{"p"}));
    EXPECT_EQ(readingsOf("７"), (Readings{"7"}));
    EXPECT_EQ(pinyin::kCharacterSets[static_cast<unsigned char>(',')], pinyin::kPassedOver);
    EXPECT_EQ(pinyin::kCharacterSets[static_cast<unsigned char>(' ')], pinyin::kPassedOver);
    EXPECT_EQ(pinyin::kCharacterSets[static_cast<unsigned char>('+')], pinyin::kBreaks);
    EXPECT_TRUE(readingsOf("《").empty());
    EXPECT_TRUE(readingsOf("★").empty());
}

// Read through the platform's GBK converter, independently of the generator's:
// every Chinese character has a reading, but for those that Unihan gives no
// Mandarin reading at all (units such as 兙, and characters made in Japan).
TEST(PinyinReadings, HoldEveryChineseCharacterOfGbk) {
    const std::set<char32_t> withoutReading = {
        0x5159, 0x5161, 0x55E7, 0x685B, 0x70EA, 0x74E7, 0x74F0, 0x74F1, 0x74FC, 0x7505, 0xFA0E,
        0xFA0F, 0xFA11, 0xFA13, 0xFA14, 0xFA1F, 0xFA21, 0xFA23, 0xFA24, 0xFA27, 0xFA28, 0xFA29};
    int chinese = 0;
    // 126 lead bytes times 191 trail bytes. Pairs the converter cannot map give nullopt, hence c =
    // 0, and are skipped like non-Han results.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            std::optional<std::string> utf8 = gbkToUtf8(bytes);
            char32_t c = utf8 ? onlyCodePoint(*utf8) : 0;
            bool han = (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
            if (!han || withoutReading.contains(c)) {
                continue;
            }
            ++chinese;
            int set = pinyin::kCharacterSets[pinyin::characterIndex(
                static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))];
            EXPECT_FALSE(pinyin::readingSet(set).empty()) << std::hex << lead << trail;
        }
    }
    // A floor on the count keeps the test from passing with nothing checked if the converter fails
    // wholesale.
    EXPECT_GE(chinese, 20900);
}

}  // namespace
}  // namespace lantu
