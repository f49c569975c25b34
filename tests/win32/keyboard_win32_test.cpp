#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/text_codec.h"
#include "tests/catalog/catalog_content.h"
#include "tests/fakes/recorded_events.h"
#include "tests/support/loopback_server.h"
#include "tests/win32/message_box_watcher.h"
#include "tests/win32/win32_fixture.h"
#include "viewer/pump_events.h"
#include "win32/browser_host.h"
#include "win32/waiting.h"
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

// Stands in for the object a browser control makes active when a page takes
// the focus (Wine's control has no page): it takes every key, as a page's
// form takes Tab and Enter and its text Ctrl+C, and keeps them.
class StandInPage : public IOleInPlaceActiveObject {
public:
    std::vector<WPARAM> keys;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (riid == IID_IUnknown || riid == IID_IOleWindow || riid == IID_IOleInPlaceActiveObject) {
            *object = static_cast<IOleInPlaceActiveObject*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG message) override {
        if (message->message == WM_KEYDOWN) {
            keys.push_back(message->wParam);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
};

// The control makes its page's object active through the frame its site
// gave it; keys for the page then reach that object in every loop that
// takes input: the main loop's, a handler's pumping (the ticker rests in
// one for over a second of every cycle). During a wait, input is dropped.
TEST_F(Keyboard, KeysForAPageReachItWhileHandlersPumpButNotDuringAWait) {
    HWND browser = window(超文本浏览框1);
    BrowserHost* host = BrowserHost::of(browser);
    ASSERT_TRUE(host != nullptr && host->control());
    Microsoft::WRL::ComPtr<IOleClientSite> site;
    ASSERT_EQ(host->control()->GetClientSite(&site), S_OK);
    Microsoft::WRL::ComPtr<IOleInPlaceFrame> frame;
    ASSERT_TRUE(SUCCEEDED(site.As(&frame)));
    StandInPage page;
    frame->SetActiveObject(&page, nullptr);

    for (WPARAM key : {WPARAM{VK_TAB}, WPARAM{VK_RETURN}, WPARAM{'C'}}) {
        PostMessageW(browser, WM_KEYDOWN, key, 1);
    }
    pumpEvents(win32.viewer().clock, 1);
    EXPECT_EQ(page.keys, (std::vector<WPARAM>{VK_TAB, VK_RETURN, 'C'}));

    page.keys.clear();
    runWhilePainting([browser] {
        PostMessageW(browser, WM_KEYDOWN, VK_TAB, 1);
        SendMessageW(browser, WM_NULL, 0, 0);  // taken before the key,
        SendMessageW(browser, WM_NULL, 0, 0);  // and this after it
    });
    EXPECT_EQ(page.keys, std::vector<WPARAM>{});
    frame->SetActiveObject(nullptr, nullptr);
}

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

// The window's keys reach the dispatch as the key table's shortcuts, never
// as keys: the zoom chords in the main window and over the screen alike,
// finding only in the main window, leaving only in full screen. What the
// zoom does is the viewer's; the control's optical zoom itself needs a page,
// which Wine's control never has.
TEST_F(Keyboard, TheWindowsKeysAreTheTablesShortcutsInEachWindow) {
    using lantu::testing::RecordedEvents;
    using enum Shortcut;
    RecordedEvents recorded;
    win32.forwardEventsTo(recorded);
    const struct {
        const char* name;
        WPARAM key;
        bool control;
        std::optional<Shortcut> inMainWindow, inFullScreen;
    } keys[] = {
        {"Ctrl+plus", VK_OEM_PLUS, true, ZoomIn, ZoomIn},
        {"Ctrl+keypad plus", VK_ADD, true, ZoomIn, ZoomIn},
        {"Ctrl+minus", VK_OEM_MINUS, true, ZoomOut, ZoomOut},
        {"Ctrl+keypad minus", VK_SUBTRACT, true, ZoomOut, ZoomOut},
        {"Ctrl+0", '0', true, ActualSize, ActualSize},
        {"Ctrl+keypad 0", VK_NUMPAD0, true, ActualSize, ActualSize},
        {"Ctrl+F", 'F', true, FindInCatalog, std::nullopt},
        {"F3", VK_F3, false, FindInCatalog, std::nullopt},
        {"Esc", VK_ESCAPE, false, std::nullopt, LeaveFullScreen},
        {"F11", VK_F11, false, std::nullopt, LeaveFullScreen},
        {"plus", VK_OEM_PLUS, false, std::nullopt, std::nullopt},
        {"A", 'A', false, std::nullopt, std::nullopt},
    };
    HWND player = window(超文本浏览框1);
    for (const bool fullScreen : {false, true}) {
        if (fullScreen) {
            win32.fullScreen().enter();
        }
        HWND target = fullScreen ? player : window(树型框1);
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(k.name) + (fullScreen ? " in full screen" : ""));
            SetFocus(target);
            recorded.clear();
            press(target, k.key, k.control);
            const std::optional<Shortcut> expected = fullScreen ? k.inFullScreen : k.inMainWindow;
            EXPECT_EQ(recorded.shortcuts,
                      expected ? std::vector<Shortcut>{*expected} : std::vector<Shortcut>{});
            EXPECT_EQ(recorded.total() - recorded.timers.size(), recorded.shortcuts.size());
        }
        // The wheel turned with Ctrl over the player; without Ctrl it scrolls.
        for (const auto& [delta, keys, expected] :
             {std::tuple{WHEEL_DELTA, MK_CONTROL, std::optional{ZoomIn}},
              std::tuple{-WHEEL_DELTA, MK_CONTROL, std::optional{ZoomOut}},
              std::tuple{WHEEL_DELTA, 0, std::optional<Shortcut>{}}}) {
            SCOPED_TRACE(delta);
            recorded.clear();
            PostMessageW(player, WM_MOUSEWHEEL, MAKEWPARAM(keys, delta), 0);
            settle();
            EXPECT_EQ(recorded.shortcuts,
                      expected ? std::vector<Shortcut>{*expected} : std::vector<Shortcut>{});
        }
    }
    win32.fullScreen().leave();
}

}  // namespace
}  // namespace lantu::win32::testing
