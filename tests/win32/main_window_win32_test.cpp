#include <windows.h>

#include <commctrl.h>

#include "base/utf16.h"
#include "tests/fakes/recorded_events.h"
#include "tests/win32/win32_fixture.h"
#include "win32/win32_viewer.h"
#include "win32/window_messages.h"

namespace lantu::win32::testing {
namespace {

using enum Control;

bool isComponent(const ControlDesign& d) {
    return d.kind == ControlKind::Timer || d.kind == ControlKind::OpenDialog ||
           d.kind == ControlKind::DropTarget;
}

TEST_F(Win32ViewerTest, EveryControlIsAWindowAtItsDesignPlaceInItsContainer) {
    EXPECT_EQ(textOf(mainWindow()), widen(kMainWindowTitle));
    RECT outer{};
    GetWindowRect(mainWindow(), &outer);
    EXPECT_EQ((Place{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top}),
              (Place{50, 50, 1030, 670}));
    for (const ControlDesign& d : mainWindowDesign()) {
        SCOPED_TRACE(std::string(d.name));
        if (isComponent(d)) {
            EXPECT_EQ(window(d.id), nullptr);
            continue;
        }
        ASSERT_NE(window(d.id), nullptr);
        EXPECT_EQ(placeOf(window(d.id)), (Place{d.left, d.top, d.width, d.height}));
        EXPECT_EQ(GetParent(window(d.id)), d.container ? window(*d.container) : mainWindow());
        EXPECT_EQ(controls().caption(d.id), std::string(d.text));
    }
}

TEST_F(Win32ViewerTest, TabsTimersAndPagesStartAsDesigned) {
    HWND tabs = window(选择夹1);
    ASSERT_EQ(TabCtrl_GetItemCount(tabs), 3);
    for (int k = 0; k < 3; ++k) {
        wchar_t text[32] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 32;
        TabCtrl_GetItem(tabs, k, &item);
        EXPECT_EQ(std::wstring(text), widen(kTabCaptions[k]));
    }
    EXPECT_EQ(controls().timerPeriod(时钟_文本变色), 500);
    EXPECT_EQ(controls().timerPeriod(时钟_滚动公告), 0);

    controls().setCurrentTab(2);
    EXPECT_FALSE(GetWindowLongW(window(树型框1), GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(GetWindowLongW(window(超文本浏览框2), GWL_STYLE) & WS_VISIBLE);
    // A control on a page that is not current still counts as visible.
    EXPECT_TRUE(controls().visible(树型框1));
}

// Clicks a tab as the user does, at the middle of its rectangle.
void clickTab(HWND tabs, int index) {
    RECT r{};
    TabCtrl_GetItemRect(tabs, index, &r);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(tabs, WM_LBUTTONUP, 0, at);
}

TEST_F(Win32ViewerTest, OnlyTheUsersChoiceOfATabIsReported) {
    lantu::testing::RecordedEvents recorded;
    win32.forwardEventsTo(recorded);
    ShowWindow(mainWindow(), SW_SHOW);

    controls().setCurrentTab(2);
    EXPECT_EQ(recorded.count(ControlEvent::TabChosen), 0);
    clickTab(window(选择夹1), 1);
    EXPECT_EQ(recorded.count(ControlEvent::TabChosen), 1);
    EXPECT_EQ(controls().currentTab(), 1);
    EXPECT_TRUE(IsWindowVisible(window(编辑框_查找内容)));
    EXPECT_TRUE(IsWindowVisible(window(树型框2)));
    EXPECT_FALSE(IsWindowVisible(window(超文本浏览框2)));
}

// The wired viewer, shown, with the client area `cw` x `ch`.
class WiredViewer : public Win32ViewerTest {
protected:
    WiredViewer() {
        win32.forwardEventsTo(win32.dispatch());
        win32.viewer().window.show();
    }

    void resizeClient(int width, int height) {
        RECT r{0, 0, width, height};
        AdjustWindowRectEx(&r, GetWindowLongW(mainWindow(), GWL_STYLE), FALSE,
                           GetWindowLongW(mainWindow(), GWL_EXSTYLE));
        SetWindowPos(mainWindow(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        RECT client{};
        GetClientRect(mainWindow(), &client);
        ASSERT_EQ(client.right, width);
        ASSERT_EQ(client.bottom, height);
    }

    void click(Control button) { SendMessageW(window(button), BM_CLICK, 0, 0); }

    Place place(Control c) { return placeOf(window(c)); }
};

TEST_F(WiredViewer, ShowingLaysTheWindowOutForItsClientArea) {
    RECT client{};
    GetClientRect(mainWindow(), &client);
    EXPECT_EQ(place(图片框_整体分组).left, client.right - 303);
    EXPECT_EQ(place(超文本浏览框1).height, client.bottom - 58);
}

TEST_F(WiredViewer, EveryLayoutRuleFollowsASizeChangeInEachArrangement) {
    constexpr int cw = 1114, ch = 700;
    resizeClient(cw, ch);
    EXPECT_EQ(place(图片框_整体分组), (Place{cw - 303, 0, 299, 58}));
    EXPECT_EQ(place(选择夹1), (Place{2, 38, 234, ch - 37}));
    EXPECT_EQ(place(树型框1), (Place{1, 20, 231, ch - 58}));
    EXPECT_EQ(place(树型框2), (Place{1, 56, 231, ch - 93}));
    EXPECT_EQ(place(超文本浏览框2), (Place{1, 20, 231, ch - 58}));
    EXPECT_EQ(place(超文本浏览框1), (Place{233, 58, cw - 219, ch - 58}));
    EXPECT_EQ(place(标签_当前位置).width, cw - 219);

    click(按钮_隐藏目录);
    EXPECT_EQ(textOf(window(按钮_隐藏目录)), L"显示目录");
    EXPECT_FALSE(IsWindowVisible(window(选择夹1)));
    EXPECT_FALSE(IsWindowEnabled(window(按钮_展开下载框)));
    EXPECT_EQ(place(超文本浏览框1), (Place{2, 58, cw + 12, ch - 58}));
    EXPECT_EQ(place(标签_当前位置).left, 4);
    resizeClient(cw - 100, ch + 20);
    EXPECT_EQ(place(超文本浏览框1), (Place{2, 58, cw - 100 + 12, ch + 20 - 58}));
    EXPECT_EQ(place(选择夹1).height, ch + 20 - 37);
    click(按钮_隐藏目录);
    EXPECT_EQ(textOf(window(按钮_隐藏目录)), L"隐藏目录");
    EXPECT_TRUE(IsWindowVisible(window(选择夹1)));
    EXPECT_EQ(place(超文本浏览框1), (Place{233, 58, cw - 100 - 219, ch + 20 - 58}));
    EXPECT_EQ(place(标签_当前位置).left, 240);

    click(按钮_展开下载框);
    EXPECT_EQ(textOf(window(按钮_展开下载框)), L"收起目录");
    EXPECT_FALSE(IsWindowVisible(window(超文本浏览框1)));
    EXPECT_FALSE(IsWindowEnabled(window(按钮_隐藏目录)));
    const int w = cw - 100 - 2;
    EXPECT_EQ(place(选择夹1).width, w);
    EXPECT_EQ(place(超文本浏览框2).width, w - 3);
    EXPECT_EQ(place(树型框1).width, w - 4);
    EXPECT_EQ(place(编辑框_查找内容).width, w - 49);
    EXPECT_EQ(place(按钮_查找).left, w - 49 + 4);
    resizeClient(cw, ch);
    EXPECT_EQ(place(选择夹1).width, cw - 2);
    EXPECT_EQ(place(超文本浏览框2).width, cw - 4);
    click(按钮_展开下载框);
    EXPECT_EQ(textOf(window(按钮_展开下载框)), L"展开目录");
    EXPECT_TRUE(IsWindowVisible(window(超文本浏览框1)));
    EXPECT_EQ(place(选择夹1).width, 234);
    EXPECT_EQ(place(按钮_查找).left, 188);
}

TEST_F(WiredViewer, StartUpShowsTheWindowAcceptsDropsAndPlacesTheHiddenBadge) {
    win32.dispatch().start();
    EXPECT_TRUE(IsWindowVisible(mainWindow()));
    EXPECT_TRUE(GetWindowLongW(mainWindow(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    EXPECT_EQ(controls().currentTab(), 2);
    ASSERT_TRUE(win32.prompt().exists());
    EXPECT_TRUE(IsWindowVisible(win32.prompt().handle()));
    EXPECT_EQ(GetWindow(win32.prompt().handle(), GW_OWNER), mainWindow());

    HWND badge = win32.badge().handle();
    ASSERT_TRUE(win32.badge().exists());
    EXPECT_FALSE(IsWindowVisible(badge));
    EXPECT_EQ(GetWindow(badge, GW_OWNER), mainWindow());
    EXPECT_TRUE(GetWindowLongW(badge, GWL_EXSTYLE) & WS_EX_LAYERED);
    RECT main{};
    RECT placed{};
    GetWindowRect(mainWindow(), &main);
    GetWindowRect(badge, &placed);
    EXPECT_EQ(placed.right - placed.left, 200);
    EXPECT_EQ(placed.bottom - placed.top, 200);
    EXPECT_EQ(placed.left, main.right - 230);
    EXPECT_EQ(placed.top, main.top + 100);

    click(按钮_隐藏目录);
    GetWindowRect(badge, &placed);
    EXPECT_EQ(placed.left, main.right - 347);
    SetWindowPos(mainWindow(), nullptr, 80, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pumpFor(50);
    GetWindowRect(mainWindow(), &main);
    GetWindowRect(badge, &placed);
    EXPECT_EQ(placed.left, main.right - 347);
    EXPECT_EQ(placed.top, main.top + 100);
}

// The message a background fetch posts when it ends.
TEST_F(WiredViewer, ArrivingAnnouncementsStartTheTicker) {
    const std::vector<Text> list{"a", "*", "b", "*"};
    PostMessageW(mainWindow(), kAnnouncementsArrived, 0,
                 reinterpret_cast<LPARAM>(new std::vector<Text>(list)));
    pumpUntil([this] { return !state.announcementList.empty(); }, 1000);
    EXPECT_EQ(state.announcementList, list);
    EXPECT_EQ(controls().timerPeriod(时钟_滚动公告), 150);
}

// Points in client coordinates of the main window and the control found there.
TEST_F(WiredViewer, TheControlUnderThePointerIsTheSmallestThatHoldsIt) {
    struct Case {
        POINT at;
        std::optional<Control> control;
    };
    RECT client{};
    GetClientRect(mainWindow(), &client);
    const Place group = place(图片框_整体分组);
    const Case cases[] = {
        {{300, 45}, 标签_当前位置},
        {{group.left + 100, 45}, 图片框_滚动广告},
        {{group.left + 100, 20}, 图片框_旺旺},
        {{10, 20}, 按钮_隐藏目录},
        {{client.right - 2, 30}, std::nullopt},
    };
    for (const Case& c : cases) {
        POINT screen = c.at;
        ClientToScreen(mainWindow(), &screen);
        SetCursorPos(screen.x, screen.y);
        EXPECT_EQ(win32.viewer().pointer.controlUnderPointer(), c.control)
            << c.at.x << ", " << c.at.y;
    }

    // Where the group lies over the breadcrumb (the ticker's viewport out of
    // the way), the breadcrumb is found beneath it, being the smaller.
    controls().setVisible(图片框_滚动广告, false);
    controls().raise(图片框_整体分组);
    POINT overlap{group.left + 100, 45};
    ClientToScreen(mainWindow(), &overlap);
    SetCursorPos(overlap.x, overlap.y);
    ASSERT_EQ(WindowFromPoint(overlap), window(图片框_整体分组));
    EXPECT_EQ(win32.viewer().pointer.controlUnderPointer(), 标签_当前位置);
}

TEST_F(WiredViewer, TheColourTimerRecoloursThePathBoxHint) {
    win32.view().control(编辑框_文件名).textColour.reset();
    pumpUntil([this] { return win32.view().control(编辑框_文件名).textColour.has_value(); }, 2000);
    EXPECT_TRUE(win32.view().control(编辑框_文件名).textColour.has_value());
}

TEST_F(WiredViewer, TheTickerRisesThroughItsViewportWhileThePointerIsElsewhere) {
    SetCursorPos(0, 0);
    state.announcementList = {"\xB9\xAB\xB8\xE6", "*", "\xD0\xC2\xBF\xCE", "*"};  // 公告, 新课
    controls().setTimerPeriod(时钟_滚动公告, 150);
    const int startTop = place(标签_滚动广告).top;
    pumpFor(1000);
    EXPECT_LT(place(标签_滚动广告).top, startTop - 3);
    EXPECT_EQ(textOf(window(标签_滚动广告)), L"公告");
    EXPECT_TRUE(IsWindowVisible(window(标签_滚动广告)));
}

}  // namespace
}  // namespace lantu::win32::testing
