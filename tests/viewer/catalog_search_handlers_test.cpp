#include "viewer/catalog_search_handlers.h"

#include <gtest/gtest.h>

#include "base/text_codec.h"
#include "tests/catalog/catalog_content.h"
#include "tests/fakes/fake_viewer.h"

namespace lantu {
namespace {

using testing::content;
using testing::FakeViewer;
using testing::Log;

constexpr std::uint32_t kBold = 1;

const std::string kNotFound =
    "没有找到相关视频，请在左侧资源区下载相关视频文件，然后拉到上方视频路径框中再重新搜索！\r\n"
    "您也可以尝试缩短搜索关键词长度，如把‘直通车推广’改为‘直通车’";

class SearchHandlers : public ::testing::Test {
protected:
    SearchHandlers() {
        // Items: 0 chapter "直通车推广" with lessons 1, 2; 3 lesson; 4 chapter with 5.
        f.catalogTree.setContent(content({{gbk("直通车推广"), 1, 4, 5, 1, kBold},
                                          {gbk("直通车入门"), 2, 1, 0, 1001, kBold},
                                          {gbk("店铺装修"), 2, 2, 0, 1002},
                                          {gbk("直通车进阶"), 1, 3, 0, -5},
                                          {gbk("其他"), 1, 4, 5, 2},
                                          {gbk("其他直通车"), 2, 0, 0, 0}}));
        f.clock.onEvents = [this] { f.log.push_back("events"); };
    }
    void search(std::string_view typed) {
        f.controls[Control::编辑框_查找内容].caption = std::string(typed);
        f.log.clear();
        f.dialogs.messages.clear();
        OnSearchClicked(f.viewer);
    }
    FakeViewer f;
};

TEST_F(SearchHandlers, FindsLessonsInOrderCopiesThemAndReportsTheCount) {
    search("直通车");
    EXPECT_EQ(f.state.searchResultItems, (std::vector<std::int32_t>{1, 3, 5}));
    ASSERT_EQ(f.resultsTree.itemCount(), 3);
    EXPECT_EQ(f.resultsTree.itemText(0), gbk("直通车入门"));
    EXPECT_EQ(f.resultsTree.itemImage(0), 1);
    EXPECT_TRUE(f.resultsTree.itemIsBold(0));
    EXPECT_EQ(f.resultsTree.itemValue(1), -5);
    EXPECT_EQ(f.resultsTree.itemImage(1), 3);
    EXPECT_FALSE(f.resultsTree.itemHasChildren(0));
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, "搜索完成，共找到3个视频，双击视频标题即可播放！");
    EXPECT_EQ(f.dialogs.messages[0].title, "搜索成功");
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(f.log, (Log{"events", "events", "message=搜索成功", "events"}));
}

// The pinyin's results follow the text's in 树型框2, and the count covers both.
TEST_F(SearchHandlers, APinyinQueryListsTheLessonsItSpellsAfterTheTextsOwn) {
    f.catalogTree.setContent(content({{gbk("店铺装修"), 1, 2, 0, 1},
                                      {gbk("dpzx 入门"), 1, 1, 0, 2},
                                      {gbk("店铺·装修进阶"), 1, 3, 0, 3}}));
    search("dpzx");
    EXPECT_EQ(f.state.searchResultItems, (std::vector<std::int32_t>{1, 0, 2}));
    ASSERT_EQ(f.resultsTree.itemCount(), 3);
    EXPECT_EQ(f.resultsTree.itemText(1), gbk("店铺装修"));
    EXPECT_EQ(f.resultsTree.itemImage(2), 3);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, "搜索完成，共找到3个视频，双击视频标题即可播放！");
}

TEST_F(SearchHandlers, NothingFoundAndChapterOnlyMatchesGetTheFailureMessage) {
    for (std::string_view typed : {"直通车推广", "abcd", "推广直通"}) {
        SCOPED_TRACE(typed);
        search(typed);
        EXPECT_EQ(f.resultsTree.itemCount(), 0);
        EXPECT_TRUE(f.state.searchResultItems.empty());
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_EQ(f.dialogs.messages[0].text, kNotFound);
        EXPECT_EQ(f.dialogs.messages[0].title, "搜索失败");
        EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Information);
    }
}

TEST_F(SearchHandlers, RejectedTextsLeaveThePreviousResults) {
    struct Case {
        std::string typed;
        std::string message, title;
        MessageIcon icon;
    };
    const std::string empty = "操作错误！搜索内容不可为空！";
    const std::string tooShort = "搜索内容不得少于2个汉字或4个字符";
    const Case cases[] = {
        {"", empty, "搜索内容不可为空", MessageIcon::Information},
        {"   ", empty, "搜索内容不可为空", MessageIcon::Information},
        {"　　", empty, "搜索内容不可为空", MessageIcon::Information},
        {"ab", tooShort, tooShort, MessageIcon::Error},
        {"车", tooShort, tooShort, MessageIcon::Error},
        {"　车　", tooShort, tooShort, MessageIcon::Error},
    };
    search("直通车");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        search(c.typed);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_EQ(f.dialogs.messages[0].text, c.message);
        EXPECT_EQ(f.dialogs.messages[0].title, c.title);
        EXPECT_EQ(f.dialogs.messages[0].icon, c.icon);
        EXPECT_EQ(f.log, (Log{"events", "message=" + c.title}));
        EXPECT_EQ(f.resultsTree.itemCount(), 3);
        EXPECT_EQ(f.state.searchResultItems.size(), 3u);
    }
}

TEST_F(SearchHandlers, TextIsSearchedAsTypedWithItsSpaces) {
    search(" 直通车");
    EXPECT_EQ(f.dialogs.messages[0].title, "搜索失败");
    f.catalogTree.setContent(content({{gbk("新版 直通车")}}));
    search(" 直通车");
    EXPECT_EQ(f.state.searchResultItems, (std::vector<std::int32_t>{0}));
}

TEST_F(SearchHandlers, CharactersWithoutGbkFormNeverMatch) {
    f.catalogTree.setContent(content({{"abc?"}, {"abc"}}));
    search("abc\U0001F600");
    EXPECT_EQ(f.dialogs.messages[0].title, "搜索失败");
    search("\U0001F600a");
    EXPECT_EQ(f.dialogs.messages[0].title, "搜索内容不得少于2个汉字或4个字符");
}

TEST_F(SearchHandlers, EnterSearchesOtherKeysDoNothing) {
    f.controls[Control::编辑框_查找内容].caption = "直通车";
    OnSearchKeyPressed(f.viewer, 65);
    EXPECT_TRUE(f.dialogs.messages.empty());
    OnSearchKeyPressed(f.viewer, 13);
    EXPECT_EQ(f.resultsTree.itemCount(), 3);
}

TEST_F(SearchHandlers, SelectingAResultSelectsItsLessonAlsoAfterAReload) {
    search("直通车");
    f.resultsTree.selectByUser(2);
    OnResultSelected(f.viewer);
    EXPECT_EQ(f.catalogTree.currentItem(), 5);

    f.catalogTree.setContent(content({{"a"}, {"b"}, {"c"}, {"d"}}));
    EXPECT_EQ(f.catalogTree.currentItem(), -1);
    f.resultsTree.selectByUser(1);
    OnResultSelected(f.viewer);
    EXPECT_EQ(f.catalogTree.currentItem(), 3);
    f.catalogTree.setContent(content({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}));
    EXPECT_EQ(f.catalogTree.currentItem(), 3);
}

TEST_F(SearchHandlers, DoubleClickSelectsThenPlays) {
    search("直通车");
    f.resultsTree.selectByUser(0);
    f.log.clear();
    OnResultDoubleClicked(f.viewer);
    EXPECT_EQ(f.catalogTree.currentItem(), 1);
    EXPECT_EQ(f.log.front(), "probeConnectivity");
    EXPECT_EQ(f.controls[Control::标签_当前位置].caption, "当前位置：直通车推广/直通车入门");
}

TEST_F(SearchHandlers, ResultWithoutElementSelectsAndPlaysNothing) {
    f.catalogTree.setCurrentItem(4);
    OnResultSelected(f.viewer);
    OnResultDoubleClicked(f.viewer);
    f.resultsTree.addItem("stray", 0, 0, 0, false);
    f.resultsTree.selectByUser(0);
    OnResultSelected(f.viewer);
    OnResultDoubleClicked(f.viewer);
    EXPECT_EQ(f.catalogTree.currentItem(), 4);
    EXPECT_TRUE(f.log.empty());
}

}  // namespace
}  // namespace lantu
