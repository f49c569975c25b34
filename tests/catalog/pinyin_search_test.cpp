#include "catalog/pinyin_search.h"

#include <gtest/gtest.h>

#include <random>

#include "base/text_codec.h"
#include "tests/catalog/catalog_content.h"

namespace lantu {
namespace {

using testing::content;
using Kind = SearchOutcome::Kind;

class PinyinSearch : public ::testing::Test {
protected:
    void SetUp() override {
        catalog.setContent(content({
            {gbk("第一章 直通车推广"), 1},               // 0: a chapter is never a result
            {gbk("直通车推广"), 2},                      // 1
            {gbk("银行开户"), 2},                        // 2: 行 read hang
            {gbk("步行街"), 2},                          // 3: 行 read xing
            {gbk("长城与成长"), 2},                      // 4: 长 read chang, then zhang
            {gbk("绿色女装"), 2},                        // 5: ü
            {gbk("PS教程2024版"), 2},                    // 6
            {gbk("Ｐｈｏｔｏｓｈｏｐ１０课"), 2},        // 7: full-width letters and digits
            {gbk("直通车，推广《技巧》"), 2},            // 8: punctuation passed over
            {gbk("直通★车"), 2},                         // 9: a symbol breaks the run
            {gbk("学ztctg"), 2},                         // 10: the letters themselves
            {gbk("Excel 表格　入门"), 2},                // 11: spaces passed over
            {gbk("直通ね车"), 2},                        // 12: kana breaks the run
            {std::string(506, 'x') + gbk("直通车"), 2},  // 13: 车 past the cut
        }));
    }
    std::vector<int> find(const std::string& typed) {
        SearchOutcome outcome = searchLessonsAndPinyin(catalog, typed);
        EXPECT_EQ(outcome.kind, Kind::Results) << typed;
        return outcome.items;
    }
    CatalogTree catalog;
};

TEST_F(PinyinSearch, FindsLessonsWhoseTitlesSpellTheQuery) {
    struct Case {
        std::string typed;
        std::vector<int> items;
    };
    const Case cases[] = {
        {"ztctg", {10, 1, 8}},  // the literal match first, then the pinyin ones
        {"zhitongche", {1, 8}},
        {"zhitctg", {1, 8}},
        {"zhtc", {1, 8}},
        {"ZTCTG", {1, 8, 10}},   // upper case alike; no literal match
        {"zt ctg", {1, 8, 10}},  // inner spaces dropped
        {"zitc", {}},            // z-i is no prefix of zhi
        {"yinhang", {2}},        // polyphone, either reading
        {"yinxing", {2}},
        {"buxing", {3}},
        {"buhang", {3}},
        {"changcheng", {4}},
        {"zhangcheng", {4}},
        {"chengzhang", {4}},
        {"lvse", {5}},  // ü as v
        {"luse", {5}},  // and as u
        {"nvzhuang", {5}},
        {"psjc2024", {6}},  // ASCII and digits inside titles
        {"jiaocheng2024b", {6}},
        {"photoshop10k", {7}},  // full-width forms
        {"tgjq", {8}},          // over ， and 《
        {"ctgjq", {8}},
        {"excelbg", {11}},  // over a space and a letter's case
        {"bgrm", {11}},     // over a full-width space
        {"ztc", {}},        // too short for the search
        {"xxzt", {13}},
        {"xxztc", {}},  // 车 lies past the first 510 bytes
        {"qwerty", {}},
        {"zhi'tong", {}},  // an apostrophe: the text alone is searched
    };
    for (const Case& c : cases) {
        SearchOutcome outcome = searchLessonsAndPinyin(catalog, c.typed);
        if (c.typed == "ztc") {
            EXPECT_EQ(outcome.kind, Kind::TooShort);
            continue;
        }
        EXPECT_EQ(outcome.items, c.items) << c.typed;
    }
    EXPECT_EQ(searchLessonsAndPinyin(catalog, "ztctg").textMatches, 1u);
}

TEST_F(PinyinSearch, SymbolsAndKanaBreakARun) {
    EXPECT_EQ(find("zhitongtui"), (std::vector<int>{}));
    EXPECT_FALSE(titleSpells(gbk("直通★车"), "ztc"));
    EXPECT_TRUE(titleSpells(gbk("直通★车"), "zt"));
    EXPECT_FALSE(titleSpells(gbk("直通ね车"), "ztc"));
    EXPECT_TRUE(titleSpells(gbk("直通ね车"), "che"));
}

TEST_F(PinyinSearch, KeepsTheTextSearchsRefusals) {
    EXPECT_EQ(searchLessonsAndPinyin(catalog, "zt").kind, Kind::TooShort);
    EXPECT_EQ(searchLessonsAndPinyin(catalog, "z t").kind, Kind::TooShort);
    EXPECT_EQ(searchLessonsAndPinyin(catalog, "   ").kind, Kind::EmptyText);
    EXPECT_EQ(searchLessonsAndPinyin(catalog, "\xA1\xA1").kind, Kind::EmptyText);
    EXPECT_TRUE(searchLessonsAndPinyin(catalog, "zt").items.empty());
}

TEST(PinyinLetters, TakesOnlyLettersDigitsAndSpaces) {
    EXPECT_EQ(pinyinLetters(" Zhi Tong\xA1\xA1"
                            "Che2 "),
              "zhitongche2");
    EXPECT_EQ(pinyinLetters("xi'an"), std::nullopt);
    EXPECT_EQ(pinyinLetters("zhi-tong"), std::nullopt);
    EXPECT_EQ(pinyinLetters(gbk("直通")), std::nullopt);
    EXPECT_EQ(pinyinLetters("   "), std::nullopt);
}

TEST(PinyinSearchLong, ChecksQueriesLongerThanTheAutomatonWhole) {
    std::string title;
    std::string letters;
    for (int k = 0; k < 8; ++k) {
        title += gbk("直通车推广");
        letters += "zhitongchetuiguang";
    }
    CatalogTree catalog;
    catalog.setContent(content({{title, 1}}));
    std::string spelled = letters.substr(0, 80);  // ends inside a syllable: tui, t-u-i
    EXPECT_EQ(pinyinLessons(catalog, spelled), (std::vector<int>{0}));
    std::string wrong = spelled;
    wrong.back() = 'q';
    EXPECT_EQ(pinyinLessons(catalog, wrong), (std::vector<int>{}));
}

// A catalog large enough to be shared out among threads: the results in order.
TEST(PinyinSearchLarge, ListsTheLessonsOfEveryThreadsShareInOrder) {
    Bytes records;
    std::vector<int> expected;
    for (int item = 0; item < 300'000; ++item) {
        const bool spelled = item % 997 == 0;
        records += testing::record({spelled ? gbk("直通车") : gbk("店铺"), 1});
        if (spelled) {
            expected.push_back(item);
        }
    }
    CatalogTree catalog;
    catalog.setContent(records);
    EXPECT_EQ(pinyinLessons(catalog, "ztc"), expected);
}

// The automaton against its plain form, on random titles of a few characters
// with polyphones, passed-over and breaking characters, and random queries.
TEST(PinyinSearchRandom, AgreesWithThePlainForm) {
    const std::vector<std::string> pieces = {gbk("行"), gbk("长"), gbk("直"), gbk("通"),
                                             gbk("绿"), "a",       "Z",       " ",
                                             gbk("，"), gbk("★"),  "1",       gbk("嗯")};
    const std::string alphabet = "azhcinxgtol1v";
    std::mt19937 random(28);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> titles;
        Bytes records;
        for (int t = 0; t < 8; ++t) {
            std::string title;
            for (std::size_t k = random() % 8; k > 0; --k) {
                title += pieces[random() % pieces.size()];
            }
            titles.push_back(title);
            records += testing::record({title, 1});
        }
        std::string query;
        for (std::size_t k = 1 + random() % 7; k > 0; --k) {
            query += alphabet[random() % alphabet.size()];
        }
        CatalogTree catalog;
        catalog.setContent(records);
        std::vector<int> expected;
        for (int t = 0; t < 8; ++t) {
            if (titleSpells(titles[static_cast<std::size_t>(t)], query)) {
                expected.push_back(t);
            }
        }
        EXPECT_EQ(pinyinLessons(catalog, query), expected) << query;
    }
}

}  // namespace
}  // namespace lantu
