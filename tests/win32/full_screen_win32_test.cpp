#include <windows.h>

#include <map>

#include "tests/win32/stand_in_document.h"
#include "tests/win32/win32_fixture.h"
#include "win32/browser_host.h"
#include "win32/dpi_scale.h"
#include "win32/waiting.h"
#include "win32/win32_viewer.h"

// The player window over the whole screen and back. What asks for it, the
// page's full-screen element, never comes under Wine (no page engine): the
// page is a stand-in document given to the player's watch as the control
// would give its own, or the player is sent there directly.
namespace lantu::win32::testing {
namespace {

using enum Control;

class FullScreen : public Win32ViewerTest {
protected:
    void SetUp() override {
        win32.forwardEventsTo(win32.dispatch());
        win32.viewer().window.show();
        settle();
    }

    HWND player() { return window(超文本浏览框1); }
    BrowserHost& host() { return *BrowserHost::of(player()); }
    PageFullScreenWatch& watch() { return *host().pageFullScreenWatch(); }

    bool coversTheScreen() {
        RECT covered{};
        GetWindowRect(player(), &covered);
        const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return EqualRect(&covered, &screen) && GetAncestor(player(), GA_ROOT) == player() &&
               IsWindowVisible(player());
    }

    bool atHome() {
        return !win32.fullScreen().active() && GetAncestor(player(), GA_ROOT) == mainWindow();
    }

    // Every control's place, visibility and parent, and the player's neighbour above.
    std::map<Control, std::wstring> arrangement() {
        std::map<Control, std::wstring> seen;
        for (const ControlDesign& d : mainWindowDesign()) {
            if (HWND w = window(d.id)) {
                const Place p = placeOf(w);
                seen[d.id] = std::to_wstring(p.left) + L"," + std::to_wstring(p.top) + L" " +
                             std::to_wstring(p.width) + L"x" + std::to_wstring(p.height) +
                             (IsWindowVisible(w) ? L" shown" : L" hidden") + L" in " +
                             std::to_wstring(reinterpret_cast<std::uintptr_t>(GetParent(w)));
            }
        }
        seen[超文本浏览框1] +=
            L" below " +
            std::to_wstring(reinterpret_cast<std::uintptr_t>(GetWindow(player(), GW_HWNDPREV)));
        return seen;
    }

    void post(HWND target, UINT down, UINT up, WPARAM key, LPARAM flags = 0) {
        PostMessageW(target, down, key, flags | 1);
        PostMessageW(target, up, key, flags | 0xC0000001);
        settle();
    }
    void press(HWND target, WPARAM key) { post(target, WM_KEYDOWN, WM_KEYUP, key); }
};

// Esc, F11, Alt+F4 and a close asked of the covering window all mean the
// full screen, never the program.
TEST_F(FullScreen, EveryWayOutPutsThePlayerBackExactlyAndKeepsTheProgram) {
    SendMessageW(window(按钮_隐藏目录), BM_CLICK, 0, 0);  // a layout other than the first
    const std::map<Control, std::wstring> before = arrangement();
    constexpr LPARAM kAltHeld = 1 << 29;
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"Esc", [&] { press(player(), VK_ESCAPE); }},
        {"F11", [&] { press(player(), VK_F11); }},
        {"Alt+F4", [&] { post(player(), WM_SYSKEYDOWN, WM_SYSKEYUP, VK_F4, kAltHeld); }},
        {"a close message", [&] { SendMessageW(player(), WM_CLOSE, 0, 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        win32.fullScreen().enter();
        settle();
        ASSERT_TRUE(coversTheScreen());
        way.leave();
        EXPECT_TRUE(atHome());
        EXPECT_EQ(arrangement(), before);
        EXPECT_TRUE(IsWindow(player()));
        EXPECT_TRUE(IsWindowVisible(mainWindow()));
    }
}

// The page's own change event brings the player over the screen and back;
// leaving by key puts it home at once and only then tells the page.
TEST_F(FullScreen, ThePagesChangeEventTakesThePlayerThereAndBack) {
    auto page = StandInDocument::make(true);
    watch().follow(page.Get(), true);
    EXPECT_EQ(page->listeners(), 1);
    EXPECT_FALSE(watch().asking());

    page->showFullScreen(true);
    settle();
    EXPECT_TRUE(coversTheScreen());
    page->showFullScreen(false);
    settle();
    EXPECT_TRUE(atHome());

    page->showFullScreen(true);
    settle();
    ASSERT_TRUE(coversTheScreen());
    bool homeWhenTold = false;
    page->toldToLeave = [&] { homeWhenTold = atHome(); };
    press(player(), VK_ESCAPE);
    EXPECT_TRUE(atHome());
    EXPECT_EQ(page->exitsAsked(), 1);
    EXPECT_TRUE(homeWhenTold);

    // A document written again is listened to once; a navigation lets it go.
    watch().follow(page.Get(), true);
    EXPECT_EQ(page->listeners(), 1);
    page->showFullScreen(true);
    settle();
    ASSERT_TRUE(coversTheScreen());
    win32.viewer().browsers.navigate(超文本浏览框1, "");
    EXPECT_TRUE(atHome());
    EXPECT_EQ(page->listeners(), 0);
}

// A document without the event is asked, but only while it holds a lesson
// page and the window is free.
TEST_F(FullScreen, ADocumentWithoutTheEventIsAskedOnlyWhileALessonShowsAndTheWindowIsFree) {
    auto page = StandInDocument::make(false);
    watch().follow(page.Get(), false);
    EXPECT_FALSE(watch().asking());
    watch().follow(page.Get(), true);
    EXPECT_TRUE(watch().asking());
    page->showFullScreen(true);
    EXPECT_TRUE(pumpUntil([&] { return coversTheScreen(); }, 5000));
    page->showFullScreen(false);
    EXPECT_TRUE(pumpUntil([&] { return atHome(); }, 5000));

    EXPECT_TRUE(PageFullScreenWatch::mayAsk(player()));
    bool askedInAWait = true;
    waitUntil(
        [&] {
            askedInAWait = PageFullScreenWatch::mayAsk(player());
            return true;
        },
        1000);
    EXPECT_FALSE(askedInAWait);
    EnableWindow(mainWindow(), FALSE);  // as a modal box leaves it
    EXPECT_FALSE(PageFullScreenWatch::mayAsk(player()));
    EnableWindow(mainWindow(), TRUE);
    ShowWindow(mainWindow(), SW_MINIMIZE);
    EXPECT_FALSE(PageFullScreenWatch::mayAsk(player()));
    ShowWindow(mainWindow(), SW_RESTORE);
    EXPECT_TRUE(PageFullScreenWatch::mayAsk(player()));
}

// While the player covers the screen, the layout and a change of scale move
// its place at home, where it then goes back to, and not the covering window.
TEST_F(FullScreen, ALayoutOrAChangeOfDpiMeanwhileMovesThePlaceItGoesBackTo) {
    SendMessageW(window(按钮_隐藏目录), BM_CLICK, 0, 0);
    const std::map<Control, std::wstring> hidden = arrangement();
    SendMessageW(window(按钮_隐藏目录), BM_CLICK, 0, 0);

    win32.fullScreen().enter();
    SendMessageW(window(按钮_隐藏目录), BM_CLICK, 0, 0);
    EXPECT_TRUE(coversTheScreen());
    press(player(), VK_ESCAPE);
    EXPECT_EQ(arrangement(), hidden);

    win32.fullScreen().enter();
    RECT suggested{75, 75, 75 + 1500, 75 + 990};
    SendMessageW(mainWindow(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
    EXPECT_TRUE(coversTheScreen());
    press(player(), VK_ESCAPE);
    ASSERT_TRUE(atHome());
    // The player's column with the catalog hidden, at one and a half times.
    const DpiScale scale(144);
    RECT client{};
    GetClientRect(mainWindow(), &client);
    const int cw = scale.toDesign(client.right);
    const int ch = scale.toDesign(client.bottom);
    EXPECT_EQ(placeOf(player()), (Place{scale.toPhysical(2), scale.toPhysical(58),
                                        scale.toPhysical(cw + 12), scale.toPhysical(ch - 58)}));
}

// The viewer going while the player covers the screen leaves nothing behind
// that points at it.
TEST(FullScreenPlayerLife, AViewerEndingInFullScreenTakesThePlayerHomeFirst) {
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    auto page = StandInDocument::make(true);
    HWND player = nullptr;
    {
        Win32Viewer win32{state, catalogTree, resultsTree};
        win32.forwardEventsTo(win32.dispatch());
        win32.viewer().window.show();
        player = win32.view().window(超文本浏览框1);
        BrowserHost::of(player)->pageFullScreenWatch()->follow(page.Get(), true);
        page->showFullScreen(true);
        settle();
        ASSERT_NE(FullScreenPlayer::covering(player), nullptr);
    }
    EXPECT_FALSE(IsWindow(player));
    EXPECT_EQ(page->listeners(), 0);
    page->showFullScreen(false);  // a late event reaches no one
}

}  // namespace
}  // namespace lantu::win32::testing
