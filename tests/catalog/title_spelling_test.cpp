#include "catalog/title_spelling.h"

#include <gtest/gtest.h>

#include <random>

#include "base/text_codec.h"
#include "catalog/catalog_search.h"
#include "catalog/pinyin_search.h"
#include "tests/catalog/catalog_content.h"

namespace lantu {
namespace {

using testing::content;

// The search that reads only the titles their spellings admit must find
// exactly what reading every title finds: same lessons, same order, the
// text's own first.
void expectSameAsReadingEveryTitle(const CatalogTree& catalog, const std::string& typed) {
    SearchOutcome kept = searchLessonsAndPinyin(catalog, typed, TitleIndex::Kept);
    SearchOutcome read = searchLessonsAndPinyin(catalog, typed, TitleIndex::None);
    EXPECT_EQ(kept.kind, read.kind) << typed;
    EXPECT_EQ(kept.items, read.items) << typed;
    EXPECT_EQ(kept.textMatches, read.textMatches) << typed;
}

TEST(TitleSpelling, PassesOverOnlyTitlesThatCannotMatch) {
    CatalogTree catalog;
    catalog.setContent(content({
        {gbk("第一章 直通车推广"), 1},
        {gbk("直通车推广"), 2},
        {gbk("银行开户"), 2},  // 行 hang
        {gbk("步行街"), 2},    // 行 xing
        {gbk("长城与成长"), 2},
        {gbk("绿色女装"), 2},  // ü as v and u
        {gbk("PS教程2024版"), 2},
        {gbk("Ｐｈｏｔｏｓｈｏｐ１０课"), 2},
        {gbk("直通车，推广《技巧》"), 2},
        {gbk("直通★车"), 2},
        {gbk("学ztctg"), 2},
        {gbk("学ZhiTongChe"), 2},
        {gbk("Excel 表格　入门"), 2},
        {gbk("直通ね车"), 2},
        {"\x81\x61\x81\x62zhi" + gbk("通车"), 2},  // GBK trail bytes that look like letters
        {std::string(506, 'x') + gbk("直通车"), 2},
        {gbk("直i通车"), 2},  // a letter no reading begins with, as a piece of its own
        {gbk("值班3期"), 2},
    }));
    const std::string queries[] = {
        "ztctg",       "zhitongche", "zhitctg",      "zhtc",       "ZTCTG",        "zt ctg",
        "yinhang",     "yinxing",    "buhang",       "changcheng", "zhangcheng",   "lvse",
        "luse",        "nvzhuang",   "psjc2024",     "PS2024",     "photoshop10k", "tgjq",
        "excelbg",     "bgrm",       "xxzt",         "xxztc",      "zhitongtui",   "ztctgxyz",
        "zhiitongche", "zhb3q",      "abzhitongche", "xi'an",      "meiyouzhemen",
    };
    for (const std::string& typed : queries) {
        expectSameAsReadingEveryTitle(catalog, typed);
    }
    EXPECT_FALSE(SpellingFilter("ztctg").admits(titleSpelling(gbk("银行开户"))));
    EXPECT_FALSE(SpellingFilter("zhitongche").admits(titleSpelling(gbk("车通直"))));
}

// Random titles of characters that read alike and apart, and random queries:
// whatever spells or holds a query, its spelling admits.
TEST(TitleSpelling, AdmitsEveryTitleThatSpellsOrHoldsTheQuery) {
    const std::vector<std::string> pieces = {
        gbk("行"), gbk("长"), gbk("直"), gbk("通"), gbk("车"), gbk("绿"), gbk("女"),
        gbk("嗯"), gbk("安"), gbk("西"), "a",       "Z",       "i",       "h",
        "3",       " ",       gbk("，"), gbk("★"),  gbk("ね"), gbk("ｇ"), gbk("２"),
    };
    const std::string alphabet = "azhcinxgtolv3ue";
    std::mt19937 random(2812);
    CatalogTree catalog;
    Bytes records;
    std::vector<std::string> titles;
    for (int t = 0; t < 400; ++t) {
        std::string title;
        for (std::size_t k = random() % 9; k > 0; --k) {
            title += pieces[random() % pieces.size()];
        }
        titles.push_back(title);
        records += testing::record({title, t % 7 == 0 ? 1 : 2});
    }
    catalog.setContent(records);
    for (int round = 0; round < 400; ++round) {
        std::string query;
        for (std::size_t k = 1 + random() % 8; k > 0; --k) {
            query += alphabet[random() % alphabet.size()];
        }
        const SpellingFilter filter(query);
        for (const std::string& title : titles) {
            if (titleSpells(title, query)) {
                ASSERT_TRUE(filter.admits(titleSpelling(title))) << query;
            }
            if (titleContains(title, query)) {
                ASSERT_TRUE(holds(titleSpelling(title), textSpelling(query))) << query;
            }
        }
        expectSameAsReadingEveryTitle(catalog, query);
    }
}

// The spellings are kept for the next search, so they must follow the tree.
TEST(TitleSpelling, FollowsTheTreesContent) {
    CatalogTree catalog;
    catalog.setContent(content({{gbk("银行开户"), 1}}));
    EXPECT_TRUE(pinyinLessons(catalog, "ztctg").empty());
    catalog.addItem(gbk("直通车推广"), 0, 0, 7, false);
    EXPECT_EQ(pinyinLessons(catalog, "ztctg"), (std::vector<int>{1}));
    catalog.setContent(content({{gbk("直通车"), 1}, {gbk("银行"), 1}}));
    EXPECT_EQ(pinyinLessons(catalog, "yinhang"), (std::vector<int>{1}));
    EXPECT_TRUE(pinyinLessons(catalog, "ztctg").empty());
}

}  // namespace
}  // namespace lantu
