#include <windows.h>

#include <commctrl.h>

#include <string>

#include "base/text_codec.h"
#include "tests/catalog/catalog_content.h"
#include "tests/support/loopback_server.h"
#include "tests/win32/message_box_watcher.h"
#include "tests/win32/win32_fixture.h"
#include "win32/browser_host.h"
#include "win32/win32_viewer.h"

// The keyboard alone, through the message loop as the user's keys come.
namespace lantu::win32::testing {
namespace {

using enum Control;

using lantu::testing::content;

// The port the built-in connectivity probe asks.
constexpr std::uint16_t kProbePort = 8765;

class Keyboard : public Win32ViewerTest {
protected:
    void SetUp() override {
        win32.forwardEventsTo(win32.dispatch());
        win32.viewer().window.show();
        // 0 a chapter with lessons 1 (value 1001) and 2; 3 a top-level lesson.
        catalogTree.setContent(content({{gbk("第一章"), 1, 4, 5, 7},
                                        {gbk("开店入门"), 2, 0, 0, 1001},
                                        {gbk("店铺装修"), 2, 0, 0, 1002},
                                        {gbk("顶层课"), 1, 0, 0, -42}}));
        settle();
    }

    // A key pressed in `target`, with Ctrl and Shift held as asked.
    void press(HWND target, WPARAM key, bool control = false, bool shift = false) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = control ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        settle();
        keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    bool expanded(int item) { return catalogTree.itemIsExpanded(item); }
};

TEST_F(Keyboard, EnterOnALessonPlaysItAndTheProbeReachesTheServer) {
    test::LoopbackServer server(
        {{"/", test::Reply(test::response("HTTP/1.1 200 OK", "<p>online</p>"))}}, kProbePort);
    if (!server.listening()) {
        GTEST_SKIP() << "127.0.0.1:8765, the built-in probe's address, is taken by another program";
    }
    win32.badge().load();  // as the start-up makes it
    HWND tree = window(树型框1);
    catalogTree.setCurrentItem(1);
    SetFocus(tree);
    press(tree, VK_RETURN);
    ASSERT_TRUE(pumpUntil([&] { return !state.currentPlayerPage.empty(); }, 60000));
    EXPECT_NE(state.currentPlayerPage.find("1001"), std::string::npos);
    EXPECT_EQ(controls().caption(标签_当前位置), "当前位置：第一章/开店入门");
    ASSERT_FALSE(server.requests().empty());
    EXPECT_TRUE(server.requests().front().starts_with("GET / HTTP/1.1"));
    EXPECT_TRUE(IsWindowVisible(win32.badge().handle()));
}

// 开店入门 spelt by its initials: the result lists it, and Enter on it plays it.
TEST_F(Keyboard, APinyinQueryFindsALessonAndEnterOnTheResultPlaysIt) {
    test::LoopbackServer server(
        {{"/", test::Reply(test::response("HTTP/1.1 200 OK", "<p>online</p>"))}}, kProbePort);
    if (!server.listening()) {
        GTEST_SKIP() << "127.0.0.1:8765, the built-in probe's address, is taken by another program";
    }
    MessageBoxWatcher boxes;
    controls().setCurrentTab(1);
    HWND box = window(编辑框_查找内容);
    SetWindowTextW(box, L"KD rm");
    SetFocus(box);
    press(box, VK_RETURN);
    HWND results = window(树型框2);
    ASSERT_EQ(TreeView_GetCount(results), 1u);
    EXPECT_EQ(state.searchResultItems, (std::vector<std::int32_t>{1}));
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].text, L"搜索完成，共找到1个视频，双击视频标题即可播放！");

    TreeView_SelectItem(results, TreeView_GetRoot(results));
    SetFocus(results);
    press(results, VK_RETURN);
    ASSERT_TRUE(pumpUntil([&] { return !state.currentPlayerPage.empty(); }, 60000));
    EXPECT_NE(state.currentPlayerPage.find("1001"), std::string::npos);
}

TEST_F(Keyboard, EnterOnAChapterOpensAndClosesIt) {
    HWND tree = window(树型框1);
    catalogTree.setCurrentItem(0);
    const bool before = expanded(0);
    SetFocus(tree);
    press(tree, VK_RETURN);
    EXPECT_TRUE(pumpUntil([&] { return expanded(0) != before; }, 30000));
    const HTREEITEM chapter = TreeView_GetRoot(tree);
    EXPECT_EQ((TreeView_GetItemState(tree, chapter, TVIS_EXPANDED) & TVIS_EXPANDED) != 0,
              expanded(0));
}

TEST_F(Keyboard, CtrlFAndF3PutTheCursorInTheSearchBoxFromAnywhere) {
    controls().setCurrentTab(0);
    SetFocus(window(树型框1));
    press(window(树型框1), 'F', true);
    EXPECT_EQ(controls().currentTab(), 1);
    EXPECT_EQ(GetFocus(), window(编辑框_查找内容));

    controls().setCurrentTab(2);
    SetFocus(window(超文本浏览框1));
    press(window(超文本浏览框1), VK_F3);
    EXPECT_EQ(controls().currentTab(), 1);
    EXPECT_EQ(GetFocus(), window(编辑框_查找内容));

    // F without Ctrl is a letter typed.
    press(window(编辑框_查找内容), 'F');
    EXPECT_EQ(GetFocus(), window(编辑框_查找内容));
}

TEST_F(Keyboard, TabFollowsTheDesignsOrderAndShiftTabGoesBack) {
    controls().setCurrentTab(0);
    SetFocus(window(按钮_隐藏目录));
    const Control expected[] = {按钮_展开下载框, 编辑框_文件名, 按钮_打开文件,
                                选择夹1,         树型框1,       超文本浏览框1};
    for (Control next : expected) {
        press(GetFocus(), VK_TAB);
        EXPECT_EQ(GetFocus(), window(next)) << controlName(next);
    }
    SetFocus(window(树型框1));
    press(window(树型框1), VK_TAB, false, true);
    EXPECT_EQ(GetFocus(), window(选择夹1));
}

TEST_F(Keyboard, CtrlPlusMinusAndZeroZoomThePlayer) {
    BrowserHost* player = BrowserHost::of(window(超文本浏览框1));
    ASSERT_NE(player, nullptr);
    HWND tree = window(树型框1);
    SetFocus(tree);
    press(tree, VK_OEM_PLUS, true);
    press(tree, VK_ADD, true);
    EXPECT_EQ(player->zoom(), 125);
    press(tree, VK_OEM_MINUS, true);
    EXPECT_EQ(player->zoom(), 110);
    press(tree, '0', true);
    EXPECT_EQ(player->zoom(), 100);
}

}  // namespace
}  // namespace lantu::win32::testing
