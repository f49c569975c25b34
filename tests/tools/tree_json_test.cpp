#include "tools/lantu-catalog/tree_json.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "base/text_codec.h"
#include "catalog/catalog_tree.h"
#include "tests/catalog/catalog_content.h"
#include "tools/lantu-catalog/tool_error.h"

namespace lantu::tool {
namespace {

using lantu::testing::content;

Bytes unpackThenPack(const Bytes& catalogContent) {
    CatalogTree tree;
    tree.setContent(catalogContent);
    std::ostringstream out;
    writeTreeJson(out, tree);
    return contentFromJson(out.str());
}

TEST(TreeJson, ReadsEveryFieldWithDefaults) {
    std::string document = R"({"items": [
        {"text": "第一章", "image": 4, "selectedImage": 5, "expanded": true, "children": [
            {"text": "开店", "value": 1001, "bold": true, "stateImage": 15},
            {"textHex": "Ff41"}
        ]},
        {}
    ]})";
    EXPECT_EQ(contentFromJson(document), content({{gbk("第一章"), 1, 4, 5, 0, 0x2},
                                                  {gbk("开店"), 2, 0, 0, 1001, 0xF0000001},
                                                  {"\xFF"
                                                   "A",
                                                   2},
                                                  {"", 1}}));
}

TEST(TreeJson, ChildrenMayComeBeforeTheirParentsFields) {
    EXPECT_EQ(
        contentFromJson(R"({"items": [{"children": [{"value": 2}], "value": 1, "text": "a"}]})"),
        content({{"a", 1, 0, 0, 1}, {"", 2, 0, 0, 2}}));
}

TEST(TreeJson, UnpackThenPackGivesTheContentBack) {
    std::string written = content({{gbk("第一章 店铺装修"), 1, 4, 5, 0, 0x2},
                                   {gbk("课程：“直通车”"), 2, 0, 1, -5, 0xF0000001},
                                   {"\x80\xFF bad", 3, -1, 2147483647, -2147483648},
                                   {std::string(510, 'x'), 2},
                                   {std::string(1000, 'y'), 1},  // longer than a tree writes
                                   {"", 1}});
    EXPECT_EQ(unpackThenPack(written), written);
    EXPECT_EQ(unpackThenPack(""), "");
}

TEST(TreeJson, UnpackThenPackKeepsRandomTreesWhole) {
    std::mt19937 random(17);
    for (int round = 0; round < 200; ++round) {
        std::string raw;
        for (int i = 0, n = static_cast<int>(random() % 40); i < n; ++i) {
            std::string text(random() % 8, '\0');
            for (char& c : text) {
                c = static_cast<char>(1 + random() % 255);
            }
            raw += lantu::testing::record(
                {text, static_cast<std::int32_t>(1 + random() % 4),
                 static_cast<std::int32_t>(random()), static_cast<std::int32_t>(random()),
                 static_cast<std::int32_t>(random()), static_cast<std::uint32_t>(random())});
        }
        CatalogTree tree;
        tree.setContent(raw);
        Bytes written = tree.getContent();
        EXPECT_EQ(unpackThenPack(written), written);
    }
}

TEST(TreeJson, DeepNestingGetsThrough) {
    std::string written;
    for (int d = 1; d <= 20000; ++d) {
        written += lantu::testing::record({"x", d});
    }
    EXPECT_EQ(unpackThenPack(written), written);
}

// Damaged JSON is either read or refused with a message, never anything else.
TEST(TreeJson, DamagedJsonIsReadOrRefused) {
    const std::string sample = R"({"items": [{"text": "第一章", "image": 4, "expanded": true,
        "children": [{"textHex": "b0a1", "value": 1001, "bold": true, "stateImage": 2},
                     {"text": "ab\u554acd", "children": []}]}, {"value": -3}]})";
    std::mt19937 random(23);
    const char replacements[] = {'{', '}', '[', ']',  '"',    ',', ':',
                                 '0', '-', 'e', '\\', '\xE5', 'x'};
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = sample;
        for (int k = 0, n = 1 + static_cast<int>(random() % 4); k < n && !damaged.empty(); ++k) {
            std::size_t at = random() % damaged.size();
            switch (random() % 3) {
                case 0:
                    damaged[at] = replacements[random() % sizeof replacements];
                    break;
                case 1:
                    damaged.erase(at, 1 + random() % 8);
                    break;
                default:
                    damaged.resize(at);
                    break;
            }
        }
        try {
            contentFromJson(damaged);
        } catch (const ToolError&) {
        }
    }
}

TEST(TreeJson, NamesTheFieldThatCannotBeWritten) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"([])", "the JSON tree must be an object"},
        {R"(5)", "the JSON tree must be an object"},
        {R"({"items": [)", "not valid JSON"},
        {R"({"items": 7})", "items: expected an array"},
        {R"({"items": {}})", "items: expected an array"},
        {R"({"items": [], "extra": 1})", "unknown field \"extra\""},
        {R"({"items": [1]})", "items[0]: expected an object"},
        {R"({"items": [{"chidren": []}]})", "items[0]: unknown field \"chidren\""},
        {R"({"items": [{"text": "a", "textHex": "61"}]})", "not both"},
        {R"({"items": [{"text": 5}]})", "items[0].text: expected a string"},
        {R"({"items": [{"text": "\u0000"}]})", "zero byte"},
        {R"({"items": [{"text": "😀"}]})", "GBK cannot represent"},
        {R"({"items": [{"textHex": "6"}]})", "odd number"},
        {R"({"items": [{"textHex": "zz"}]})", "\"zz\" is not a hex byte"},
        {R"({"items": [{"textHex": "6100"}]})", "zero byte"},
        {R"({"items": [{"image": 2147483648}]})", "items[0].image: expected an integer"},
        {R"({"items": [{"value": -2147483649}]})", "items[0].value: expected an integer"},
        {R"({"items": [{"selectedImage": 1.5}]})", "items[0].selectedImage"},
        {R"({"items": [{"stateImage": 16}]})", "from 0 to 15"},
        {R"({"items": [{"bold": 1}]})", "items[0].bold: expected true or false"},
        {R"({"items": [{"children": [{"value": "7"}]}]})", "items[0].children[0].value"},
        {R"({"items": [{"children": {}}]})", "items[0].children: expected an array"},
        {R"({"items": [{"children": [{}, {"bold": null}]}]})",
         "items[0].children[1].bold: expected true or false, got null"},
        {R"({"items": [{}, {"children": [[]]}]})", "items[1].children[0]: expected an object"},
    };
    for (const Case& c : cases) {
        try {
            contentFromJson(c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const ToolError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.json << " gave: " << e.what();
        }
    }
}

}  // namespace
}  // namespace lantu::tool
