#include <windows.h>

#include <cmath>

#include "base/utf16.h"
#include "tests/win32/win32_fixture.h"
#include "viewer/badge_image.h"
#include "viewer/badge_placement.h"
#include "viewer/prompt_design.h"
#include "viewer/ticker.h"

// The windows at a system DPI of 144, which the run sets before this program
// starts: every number of the design shows at one and a half times its size,
// and the handlers read back the design's own numbers.
namespace lantu::win32::testing {
namespace {

using enum Control;

constexpr int kDpi = 144;

// A design size in pixels at 144 DPI, halves rounded away from zero.
int physical(int design) {
    return static_cast<int>(std::lround(design * 1.5));
}

Place physical(const Place& design) {
    return {physical(design.left), physical(design.top), physical(design.width),
            physical(design.height)};
}

Place screenPlaceOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int fontHeightOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfHeight;
}

bool isComponent(const ControlDesign& d) {
    return d.kind == ControlKind::Timer || d.kind == ControlKind::OpenDialog ||
           d.kind == ControlKind::DropTarget;
}

class At144Dpi : public Win32ViewerTest {
protected:
    At144Dpi() {
        HDC screen = GetDC(nullptr);
        systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }

    int systemDpi;
};

TEST_F(At144Dpi, TheWindowAndEveryControlShowAtTheScaleAndReadBackAsDesigned) {
    ASSERT_EQ(systemDpi, kDpi) << "the run sets LogPixels before the program starts";
    EXPECT_EQ(win32.view().scale().dpi(), kDpi);

    EXPECT_EQ(screenPlaceOf(mainWindow()), physical(Place{50, 50, 1030, 670}));
    const MainWindow& main = win32.viewer().window;
    EXPECT_EQ((Place{main.left(), main.top(), main.width(), 0}), (Place{50, 50, 1030, 0}));

    for (const ControlDesign& d : mainWindowDesign()) {
        if (isComponent(d)) {
            continue;
        }
        SCOPED_TRACE(std::string(d.name));
        const Place design{d.left, d.top, d.width, d.height};
        EXPECT_EQ(placeOf(window(d.id)), physical(design));
        EXPECT_EQ((Place{controls().left(d.id), controls().top(d.id), controls().width(d.id),
                         controls().height(d.id)}),
                  design);
        if (d.kind != ControlKind::PictureBox && d.kind != ControlKind::HtmlBrowser) {
            // The trees' own 16 pixels, the path box's hint 13, the viewer's 12 elsewhere.
            const int design = d.kind == ControlKind::TreeView ? 16
                               : d.id == 编辑框_文件名         ? 13
                                                               : 12;
            EXPECT_EQ(fontHeightOf(window(d.id)), -physical(design));
        }
    }

    // What a handler sets reads back as set, in either form of font size.
    controls().setWidth(超文本浏览框1, 801);
    EXPECT_EQ(placeOf(window(超文本浏览框1)).width, 1202);
    EXPECT_EQ(controls().width(超文本浏览框1), 801);
    controls().setFont(编辑框_文件名, Font{"宋体", 0, 13, true});
    EXPECT_EQ(fontHeightOf(window(编辑框_文件名)), -20);
    controls().setFont(编辑框_文件名, Font{"宋体", 9, 0, false});
    EXPECT_EQ(fontHeightOf(window(编辑框_文件名)), -18);
}

TEST_F(At144Dpi, ThePromptAndEachOfItsControlsShowAtTheScale) {
    win32.prompt().load();
    HWND prompt = win32.prompt().handle();
    const PromptWindowDesign& w = promptWindowDesign();
    EXPECT_EQ(screenPlaceOf(prompt), physical(Place{w.left, w.top, w.width, w.height}));
    for (const PromptControlDesign& d : promptDesign()) {
        SCOPED_TRACE(std::string(d.name));
        HWND found = nullptr;
        for (HWND c = GetWindow(prompt, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
            if (textOf(c) == widen(d.text) &&
                placeOf(c) == physical(Place{d.left, d.top, d.width, d.height})) {
                found = c;
            }
        }
        ASSERT_NE(found, nullptr) << "no control with its text at one and a half times its place";
        if (d.kind != ControlKind::PictureBox) {
            EXPECT_EQ(fontHeightOf(found), -18);
        }
    }
}

TEST_F(At144Dpi, TheBadgeIsDrawnAndPlacedAtTheScale) {
    BadgeWindow& badge = win32.viewer().badge;
    badge.load();
    badge.draw(badgeImage());
    positionBadge(win32.viewer(), CatalogState::Shown);
    // The window's right edge at design 1080; the badge 230 design pixels left of it.
    EXPECT_EQ(screenPlaceOf(win32.badge().handle()), physical(Place{850, 150, 200, 200}));
    EXPECT_EQ(badge.left(), 850);
    EXPECT_EQ(badge.top(), 150);
}

// The label rises one design pixel a tick, whatever that is in pixels of the
// screen, and rests once: where its middle meets the viewport's.
TEST_F(At144Dpi, TheTickerStepsOneDesignPixelAndRestsAtTheMiddle) {
    SetCursorPos(0, 0);
    state.announcementList = {"a", "*", "b", "*"};
    AnnouncementTicker ticker;
    std::vector<int> rests;
    for (int top = 33; top >= -21; --top) {
        const ULONGLONG start = GetTickCount64();
        ticker.OnTick(win32.viewer());
        if (GetTickCount64() - start >= AnnouncementTicker::kRest - 100) {
            rests.push_back(top);
        }
        ASSERT_EQ(controls().top(标签_滚动广告), top);
        ASSERT_EQ(placeOf(window(标签_滚动广告)).top, physical(top));
    }
    EXPECT_EQ(rests, std::vector<int>{4});  // (22 - 14) / 2
    ticker.OnTick(win32.viewer());
    EXPECT_EQ(controls().top(标签_滚动广告), 22);
    EXPECT_EQ(ticker.announcementIndex(), 1);
}

}  // namespace
}  // namespace lantu::win32::testing
