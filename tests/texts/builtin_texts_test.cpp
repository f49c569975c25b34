#include "texts/builtin_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/text_codec.h"

namespace lantu {
namespace {

namespace fs = std::filesystem;

// The texts folder the build stored; read at run time so that this test
// binary holds none of the texts in plain.
const fs::path kTextsDir = LANTU_TEXTS_DIR;

std::string assetText(const std::string& role) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kTextsDir)) {
        if (entry.path().stem() == role && entry.path().filename() != "recipes.json") {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            return content.str();
        }
    }
    ADD_FAILURE() << "no file for " << role;
    return {};
}

struct Role {
    const char* name;
    BuiltinText (*text)();
};

const Role kRoles[] = {
    {"startPageAddress", builtin::startPageAddress},
    {"downloadAreaAddress", builtin::downloadAreaAddress},
    {"offlinePage", builtin::offlinePage},
    {"chapterPage", builtin::chapterPage},
    {"lessonPageOuterHead", builtin::lessonPageOuterHead},
    {"lessonPageInnerHead", builtin::lessonPageInnerHead},
    {"lessonPageInnerTail", builtin::lessonPageInnerTail},
    {"lessonPageOuterTail", builtin::lessonPageOuterTail},
    {"catalogPassword", builtin::catalogPassword},
    {"catalogReadyPage", builtin::catalogReadyPage},
    {"notACatalogMessage", builtin::notACatalogMessage},
    {"notACatalogTitle", builtin::notACatalogTitle},
    {"recommendedCatalogAddress1", builtin::recommendedCatalogAddress1},
    {"recommendedCatalogAddress2", builtin::recommendedCatalogAddress2},
    {"announcementListAddress", builtin::announcementListAddress},
    {"wangwangContactAddress", builtin::wangwangContactAddress},
    {"qqContactAddress", builtin::qqContactAddress},
    {"connectivityProbeAddress", builtin::connectivityProbeAddress},
};

TEST(BuiltinTexts, EachLoadsToItsAssetInGbk) {
    for (const Role& role : kRoles) {
        const BuiltinText text = role.text();
        const std::optional<Text> expected = utf8ToGbk(assetText(role.name));
        ASSERT_TRUE(expected.has_value()) << role.name;
        EXPECT_EQ(loadBuiltinText(text), *expected) << role.name;
        EXPECT_NE(text.stored, *expected) << role.name << " is stored plain";
    }
}

TEST(BuiltinTexts, StoredFormsFollowTheirRecipes) {
    const auto scrambled = BuiltinText::Recipe::Scrambled;
    const auto enciphered = BuiltinText::Recipe::Enciphered;
    for (const Role& role : kRoles) {
        const std::string name = role.name;
        const bool rc4 = name == "lessonPageInnerHead" || name == "lessonPageInnerTail" ||
                         name == "lessonPageOuterTail" || name == "notACatalogTitle";
        EXPECT_EQ(role.text().recipe, rc4 ? enciphered : scrambled) << name;
    }
    auto keys = [](BuiltinText (*text)()) { return std::pair(text().key1, text().key2); };
    EXPECT_EQ(keys(builtin::recommendedCatalogAddress1), keys(builtin::recommendedCatalogAddress2));
    EXPECT_EQ(keys(builtin::wangwangContactAddress), keys(builtin::qqContactAddress));
}

}  // namespace
}  // namespace lantu
