#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string_view>

#include "base/utf16.h"
#include "tests/catalog/catalog_content.h"
#include "tests/fakes/recorded_events.h"
#include "tests/win32/message_box_watcher.h"
#include "tests/win32/win32_fixture.h"
#include "viewer/badge_image.h"
#include "viewer/prompt_design.h"
#include "win32/dpi_scale.h"
#include "win32/look.h"
#include "win32/win32_viewer.h"
#include "win32/window_messages.h"

namespace lantu::win32::testing {
namespace {

using enum Control;

bool isComponent(const ControlDesign& d) {
    return d.kind == ControlKind::Timer || d.kind == ControlKind::OpenDialog ||
           d.kind == ControlKind::DropTarget;
}

bool hasFont(const ControlDesign& d) {
    return !isComponent(d) && d.kind != ControlKind::PictureBox &&
           d.kind != ControlKind::HtmlBrowser;
}

// In pixels: the trees' own 16, the path box's hint 13, the viewer's 12 elsewhere.
int designedFontHeight(const ControlDesign& d) {
    return d.kind == ControlKind::TreeView ? 16 : d.id == 编辑框_文件名 ? 13 : 12;
}

LOGFONTW fontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

Place screenPlaceOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Design pixels at 96 DPI and back, at the DPIs of the system's scale steps:
// a value set reads back as set, whatever the rounding did on the screen.
TEST(DpiScale, ADesignValueReadsBackAsSetAtEveryScale) {
    for (const int dpi : {96, 120, 144, 168, 192, 240, 288}) {
        const DpiScale scale(dpi);
        for (int design = -700; design <= 2000; ++design) {
            ASSERT_EQ(scale.toDesign(scale.toPhysical(design)), design) << dpi;
        }
    }
    EXPECT_EQ(DpiScale(144).toPhysical(3), 5);  // halves away from zero
    EXPECT_EQ(DpiScale(144).toPhysical(-3), -5);
    EXPECT_EQ(DpiScale(120).toPhysical(13), 16);
    EXPECT_EQ(DpiScale(0).dpi(), 96);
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
        if (hasFont(d)) {
            const LOGFONTW font = fontOf(window(d.id));
            EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
            EXPECT_EQ(font.lfHeight, -designedFontHeight(d));
            EXPECT_EQ(std::wstring(font.lfFaceName),
                      d.kind == ControlKind::TreeView ? L"" : L"宋体");
        }
    }
    EXPECT_TRUE(GetWindowLongW(window(树型框2), GWL_STYLE) & TVS_HASBUTTONS);
    EXPECT_FALSE(GetWindowLongW(window(树型框2), GWL_STYLE) & (TVS_HASLINES | TVS_LINESATROOT));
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

// Performs `event` on a control's window as the user, or the control itself,
// would make it happen.
void perform(HWND control, ControlEvent event) {
    switch (event) {
        case ControlEvent::Clicked:
            SendMessageW(control, BM_CLICK, 0, 0);
            break;
        case ControlEvent::Released:
            SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
            break;
        case ControlEvent::DoubleClicked: {
            // What the tree view tells its parent on a double-click on an item.
            NMHDR header{control, static_cast<UINT_PTR>(GetDlgCtrlID(control)),
                         static_cast<UINT>(NM_DBLCLK)};
            SendMessageW(GetParent(control), WM_NOTIFY, header.idFrom,
                         reinterpret_cast<LPARAM>(&header));
            break;
        }
        case ControlEvent::SelectionMoved:
            TreeView_SelectItem(control,
                                TreeView_GetNextSibling(control, TreeView_GetRoot(control)));
            break;
        case ControlEvent::TabChosen:
            clickTab(control, 1);
            break;
        case ControlEvent::KeyPressed:
            SendMessageW(control, WM_KEYDOWN, VK_RETURN, 0);
            break;
    }
}

// Whether `event` can be made on a control of `kind` without the control
// waiting for more (a tree view held a button press until its release).
bool canPerform(ControlKind kind, ControlEvent event) {
    switch (event) {
        case ControlEvent::SelectionMoved:
            return kind == ControlKind::TreeView;
        case ControlEvent::TabChosen:
            return kind == ControlKind::TabControl;
        default:
            return true;
    }
}

// Every event the design table lists reaches the dispatch as that control's,
// and nothing else does: an event a control's row does not list, made on it,
// is not reported, nor does any event come of another kind. A new row needs
// no change here.
TEST_F(Win32ViewerTest, EveryEventTheTableListsIsReportedForItsControlAndNoOther) {
    using lantu::testing::RecordedEvents;
    RecordedEvents recorded;
    win32.forwardEventsTo(recorded);
    ShowWindow(mainWindow(), SW_SHOW);
    const std::string twoLessons =
        lantu::testing::content({{.text = "\xD2\xBB"}, {.text = "\xB6\xFE"}});  // 一, 二
    catalogTree.setContent(twoLessons);
    resultsTree.setContent(twoLessons);
    settle();
    int listed = 0;
    for (const ControlDesign& d : mainWindowDesign()) {
        if (window(d.id) == nullptr) {
            continue;
        }
        for (ControlEvent event : kEveryControlEvent) {
            if (!canPerform(d.kind, event)) {
                continue;
            }
            SCOPED_TRACE(std::string(d.name) + " " + std::to_string(static_cast<int>(event)));
            if (d.tabPage >= 0) {
                controls().setCurrentTab(d.tabPage);
            }
            recorded = RecordedEvents();
            perform(window(d.id), event);
            settle();
            std::vector<RecordedEvents::ControlReport> expected;
            if (d.events.has(event)) {
                const int key = event == ControlEvent::KeyPressed ? VK_RETURN : 0;
                expected.push_back({d.id, event, key});
                ++listed;
            }
            EXPECT_EQ(recorded.controlEvents, expected);
            EXPECT_EQ(recorded.total() - recorded.timers.size(), expected.size());
        }
        // Of the keys, only the table's are told; the rest stay the control's.
        for (const WPARAM key : {WPARAM{'A'}, WPARAM{VK_ESCAPE}, WPARAM{VK_SPACE}}) {
            SCOPED_TRACE(std::string(d.name) + " key " + std::to_string(key));
            recorded = RecordedEvents();
            SendMessageW(window(d.id), WM_KEYDOWN, key, 0);
            settle();
            EXPECT_EQ(recorded.total() - recorded.timers.size(), 0u);
        }
    }
    EXPECT_GT(listed, 0);
    controls().setTimerPeriod(时钟_滚动公告, 10);
    EXPECT_TRUE(pumpUntil([&] { return !recorded.timers.empty(); }, 2000));
}

TEST_F(Win32ViewerTest, EachPromptButtonIsReportedAsItself) {
    lantu::testing::RecordedEvents recorded;
    win32.forwardEventsTo(recorded);
    win32.prompt().load();
    for (const PromptControlDesign& d : promptDesign()) {
        if (d.kind == ControlKind::Button) {
            HWND button =
                FindWindowExW(win32.prompt().handle(), nullptr, WC_BUTTONW, widen(d.text).c_str());
            ASSERT_NE(button, nullptr) << d.name;
            SendMessageW(button, BM_CLICK, 0, 0);
            ASSERT_FALSE(recorded.promptButtons.empty()) << d.name;
            EXPECT_EQ(recorded.promptButtons.back(), d.id) << d.name;
        }
    }
    EXPECT_EQ(recorded.promptButtons.size(), 3u);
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
    pumpUntil(
        [&] {
            GetWindowRect(mainWindow(), &main);
            GetWindowRect(badge, &placed);
            return main.left == 80 && placed.top == main.top + 100;
        },
        2000);
    EXPECT_EQ(placed.left, main.right - 347);
    EXPECT_EQ(placed.top, main.top + 100);
}

TEST_F(WiredViewer, ABoxDuringThePromptLeavesNoWindowOfTheThreadTakingInput) {
    win32.dispatch().start();
    ASSERT_TRUE(win32.prompt().exists());
    MessageBoxWatcher boxes;
    HWND notNow = FindWindowExW(win32.prompt().handle(), nullptr, L"Button",
                                widen(design(PromptControl::按钮3).text).c_str());
    ASSERT_NE(notNow, nullptr);
    SendMessageW(notNow, BM_CLICK, 0, 0);

    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, L"手动载入提示！");
    EXPECT_EQ(boxes.seen()[0].owner, nullptr);
    EXPECT_EQ(boxes.seen()[0].enabledWindows, std::vector<HWND>{});
    EXPECT_TRUE(IsWindowEnabled(mainWindow()));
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
    EXPECT_TRUE(pumpUntil([&] { return place(标签_滚动广告).top < startTop - 3; }, 3000));
    EXPECT_EQ(textOf(window(标签_滚动广告)), L"公告");
    EXPECT_TRUE(IsWindowVisible(window(标签_滚动广告)));
}

// The label sits in the ticker's viewport, itself in the top-right group: its
// colour messages still reach the settings the handlers gave it. Printing the
// label paints it there and then.
TEST_F(WiredViewer, TheTickerTextIsBlueThenDarkRedOnceClicked) {
    constexpr COLORREF kBlue = RGB(0, 0, 255), kDarkRed = RGB(128, 0, 0);
    HWND label = window(标签_滚动广告);
    controls().setTop(标签_滚动广告, 0);
    controls().setCaption(标签_滚动广告, "■■■■■■ WWWW");
    EXPECT_GT(pixelsOf(label).count(kBlue), 20);
    EXPECT_EQ(pixelsOf(label).count(kDarkRed), 0);

    SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_GT(pixelsOf(label).count(kDarkRed), 20);
    EXPECT_EQ(pixelsOf(label).count(kBlue), 0);
}

TEST_F(WiredViewer, TheFlatLookFramesButtonsAndEditBoxesInItsBlue) {
    win32.viewer().window.applyFlatLook();
    HWND later = CreateWindowExW(0, L"Button", L"later", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 300,
                                 300, 80, 30, mainWindow(), nullptr, nullptr, nullptr);
    RedrawWindow(mainWindow(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (HWND framed : {window(按钮_打开文件), window(编辑框_文件名), later}) {
        SCOPED_TRACE(textOf(framed));
        const Place place = screenPlaceOf(framed);
        const int right = place.width - 1;
        const int bottom = place.height - 1;
        HDC dc = GetWindowDC(framed);  // what the screen shows of it
        EXPECT_EQ(GetPixel(dc, 0, 0), kFlatFrameColour);
        EXPECT_EQ(GetPixel(dc, right, bottom), kFlatFrameColour);
        EXPECT_EQ(GetPixel(dc, right / 2, 0), kFlatFrameColour);
        EXPECT_EQ(GetPixel(dc, 0, bottom / 2), kFlatFrameColour);
        ReleaseDC(framed, dc);
    }
    DestroyWindow(later);
}

// The look's watch on new windows goes with the viewer that applied it: a
// button made on the thread afterwards keeps the frame the system draws.
TEST(FlatLookLife, AButtonMadeAfterTheViewerWentHasNoFlatFrame) {
    {
        SharedState state;
        CatalogTree catalogTree, resultsTree;
        Win32Viewer win32{state, catalogTree, resultsTree};
        win32.viewer().window.applyFlatLook();
    }
    HWND later = CreateWindowExW(0, L"Button", L"later", WS_POPUP | WS_VISIBLE | BS_PUSHBUTTON, 300,
                                 300, 80, 30, nullptr, nullptr, nullptr, nullptr);
    RedrawWindow(later, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    HDC dc = GetWindowDC(later);
    EXPECT_NE(GetPixel(dc, 0, 0), kFlatFrameColour);
    EXPECT_NE(GetPixel(dc, 40, 0), kFlatFrameColour);
    ReleaseDC(later, dc);
    DestroyWindow(later);
}

// Moved to a monitor of 144 DPI, the window takes the rectangle the system
// suggests; every control keeps its design place at the new scale, the
// layout runs for the new size, and the fonts and the badge are made again.
TEST_F(WiredViewer, AChangeOfDpiScalesEveryControlFontAndTheBadgeAgain) {
    BadgeWindow& badge = win32.viewer().badge;
    badge.load();
    badge.draw(badgeImage());
    controls().setLeft(标签_当前位置, 240);  // a place a handler gave, kept in design pixels
    RECT suggested{75, 75, 75 + 1500, 75 + 990};
    SendMessageW(mainWindow(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));

    EXPECT_EQ(screenPlaceOf(mainWindow()), (Place{75, 75, 1500, 990}));
    const DpiScale scale(144);
    RECT client{};
    GetClientRect(mainWindow(), &client);
    const int cw = scale.toDesign(client.right);
    const int ch = scale.toDesign(client.bottom);
    EXPECT_EQ(win32.viewer().window.clientWidth(), cw);
    EXPECT_EQ(controls().left(图片框_整体分组), cw - 303);
    EXPECT_EQ(controls().height(超文本浏览框1), ch - 58);
    EXPECT_EQ(controls().left(标签_当前位置), 240);
    // The design table's places, with what the layout sets for this client
    // area: each at one and a half times, none read back from the window.
    const std::map<Control, Place> laidOut{
        {图片框_整体分组, {cw - 303, 0, 299, 58}}, {选择夹1, {2, 38, 234, ch - 37}},
        {树型框1, {1, 20, 231, ch - 58}},          {树型框2, {1, 56, 231, ch - 93}},
        {超文本浏览框2, {1, 20, 231, ch - 58}},    {超文本浏览框1, {233, 58, cw - 219, ch - 58}},
    };
    for (const ControlDesign& d : mainWindowDesign()) {
        if (isComponent(d)) {
            continue;
        }
        SCOPED_TRACE(std::string(d.name));
        Place design{d.left, d.top, d.width, d.height};
        if (const auto it = laidOut.find(d.id); it != laidOut.end()) {
            design = it->second;
        } else if (d.id == 标签_当前位置) {
            design = {240, d.top, cw - 219, d.height};
        }
        EXPECT_EQ(placeOf(window(d.id)),
                  (Place{scale.toPhysical(design.left), scale.toPhysical(design.top),
                         scale.toPhysical(design.width), scale.toPhysical(design.height)}));
        if (hasFont(d)) {
            EXPECT_EQ(fontOf(window(d.id)).lfHeight, -scale.toPhysical(designedFontHeight(d)));
        }
    }
    const Place badgePlace = screenPlaceOf(win32.badge().handle());
    EXPECT_EQ(badgePlace.width, 300);
    EXPECT_EQ(badgePlace.left, scale.toPhysical(badge.left()));
    EXPECT_EQ(badge.left(), scale.toDesign(75 + 1500) - 230);
}

}  // namespace
}  // namespace lantu::win32::testing
