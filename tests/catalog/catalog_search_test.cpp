#include "catalog/catalog_search.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/catalog/catalog_content.h"

namespace lantu {
namespace {

using testing::content;
using testing::Rec;
using Kind = SearchOutcome::Kind;

const std::string kSpace = "\xA1\xA1";  // full-width space
const std::string kAh = "\xB0\xA1";     // 啊
const std::string kQuote = "\xA1\xB0";  // “

TEST(CatalogSearch, ChecksTheTrimmedTextFirst) {
    struct Case {
        std::string typed;
        Kind kind;
    };
    const Case cases[] = {
        {"", Kind::EmptyText},
        {"   ", Kind::EmptyText},
        {kSpace + kSpace, Kind::EmptyText},
        {" " + kSpace + " ", Kind::EmptyText},
        {"ab", Kind::TooShort},
        {kAh, Kind::TooShort},
        {"abc", Kind::TooShort},
        {"  ab  " + kSpace, Kind::TooShort},
        {"a b", Kind::TooShort},
        {"abcd", Kind::Results},
        {kAh + kAh, Kind::Results},
        {" abcd ", Kind::Results},
        {"a  b", Kind::Results},  // inner spaces count
    };
    CatalogTree empty;
    for (const Case& c : cases) {
        SearchOutcome outcome = searchLessons(empty, c.typed);
        EXPECT_EQ(outcome.kind, c.kind) << c.typed;
        EXPECT_TRUE(outcome.items.empty());
    }
    EXPECT_EQ(trimSearchText(kSpace + " a b" + kSpace + " "), "a b");
}

class SearchInCatalog : public ::testing::Test {
protected:
    void SetUp() override {
        catalog.setContent(content({
            {"abcd chapter", 1},   // 0: a chapter is never a result
            {"one abcd", 2},       // 1
            {"ABCD upper", 2},     // 2
            {"x abcd y", 2},       // 3
            {kAh + kAh + kAh, 2},  // 4
            {"\x81"
             "abcd",
             2},                                  // 5: the 'a' is a trail byte
            {kAh + "abcd" + kAh, 2},              // 6
            {std::string(506, 'x') + "abcd", 2},  // 7: ends at byte 510
            {std::string(507, 'x') + "abcd", 2},  // 8: past the cut
            {"nothing here", 1},                  // 9
            {"inner", 2},                         // 10
            {"abcdabcd", 1},                      // 11: a top-level lesson
        }));
    }
    std::vector<int> find(const std::string& typed) {
        SearchOutcome outcome = searchLessons(catalog, typed);
        EXPECT_EQ(outcome.kind, Kind::Results);
        return outcome.items;
    }
    CatalogTree catalog;
};

TEST_F(SearchInCatalog, FindsLessonsWhoseTitleHoldsTheTextAtACharacterStart) {
    EXPECT_EQ(find("abcd"), (std::vector<int>{1, 3, 6, 7, 11}));
    EXPECT_EQ(find("ABCD"), (std::vector<int>{2}));
    EXPECT_EQ(find(" abcd "), (std::vector<int>{3}));        // searched untrimmed
    EXPECT_EQ(find(kQuote + kQuote), (std::vector<int>{}));  // only across characters
    EXPECT_EQ(find(kAh + kAh), (std::vector<int>{4}));
    EXPECT_EQ(find(kAh + "ab"), (std::vector<int>{6}));
    EXPECT_EQ(find("chapter"), (std::vector<int>{}));
    EXPECT_EQ(find("xabcd"), (std::vector<int>{7}));
    EXPECT_EQ(find(kSpace + "abcd"), (std::vector<int>{}));
}

TEST(CatalogSearch, NeverMatchesAcrossRecordsOrInTheirFields) {
    CatalogTree catalog;
    // "abcd" spelled by a title's end and the image field after it, and by a
    // value field alone.
    catalog.setContent(content({{"xab", 1, 0x00006463}, {"ab", 1, 0, 0, 0x64636261}, {"cd", 1}}));
    EXPECT_EQ(searchLessons(catalog, "abcd").items, (std::vector<int>{}));
    EXPECT_EQ(searchLessons(catalog, std::string("ab\0\0", 4)).items, (std::vector<int>{}));
}

// A plain reference: every lesson, its cut title walked character by character.
std::vector<int> reference(const CatalogTree& catalog, const std::string& text) {
    std::vector<int> found;
    for (int i = 0; i < catalog.itemCount(); ++i) {
        std::string title(catalog.itemText(i).substr(0, 510));
        for (std::size_t p = 0; p + text.size() <= title.size();
             p += static_cast<unsigned char>(title[p]) >= 0x80 ? 2 : 1) {
            if (!catalog.itemHasChildren(i) && title.compare(p, text.size(), text) == 0) {
                found.push_back(i);
                break;
            }
        }
    }
    return found;
}

TEST(CatalogSearch, AgreesWithAPlainWalkOnRandomCatalogs) {
    std::mt19937 random(11);
    // Few letters make the text common (titles are walked in runs), more make it rare.
    const char alphabet[] = {'\xB0', '\xA1', 'a', 'b', ' '};
    std::size_t letters = 2;
    auto pick = [&](std::size_t n) {
        std::string s;
        for (std::size_t k = 0; k < n; ++k) {
            s += alphabet[random() % letters];
        }
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        letters = 2 + random() % 4;
        std::string c;
        for (int item = 0, n = static_cast<int>(random() % 200); item < n; ++item) {
            std::string text = pick(random() % 12);
            c += testing::record({text, static_cast<std::int32_t>(1 + random() % 3),
                                  static_cast<std::int32_t>(random()), 0,
                                  static_cast<std::int32_t>(0x61626162)});
        }
        CatalogTree catalog;
        catalog.setContent(c);
        std::string text = pick(4 + random() % 3);
        if (trimSearchText(text).size() < 4) {
            continue;
        }
        EXPECT_EQ(searchLessons(catalog, text).items, reference(catalog, text));
    }
}

}  // namespace
}  // namespace lantu
