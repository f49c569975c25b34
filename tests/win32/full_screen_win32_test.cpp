#include <windows.h>

#include <map>

#include "tests/win32/win32_fixture.h"
#include "win32/win32_viewer.h"

// The player window over the whole screen and back. What asks for it, the
// page's full-screen element, never comes under Wine (no page engine), so the
// player is sent there directly.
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
        return seen;
    }

    void press(HWND target, WPARAM key) {
        PostMessageW(target, WM_KEYDOWN, key, 1);
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
        settle();
    }
};

TEST_F(FullScreen, ThePlayerCoversTheScreenAndEscOrF11PutItBackExactly) {
    SendMessageW(window(按钮_隐藏目录), BM_CLICK, 0, 0);  // a layout other than the first
    const std::map<Control, std::wstring> before = arrangement();
    HWND player = window(超文本浏览框1);
    const HWND above = GetWindow(player, GW_HWNDPREV);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};

    for (WPARAM key : {WPARAM{VK_ESCAPE}, WPARAM{VK_F11}}) {
        SCOPED_TRACE(key);
        win32.fullScreen().enter();
        settle();
        RECT covered{};
        GetWindowRect(player, &covered);
        EXPECT_TRUE(EqualRect(&covered, &screen));
        EXPECT_EQ(GetAncestor(player, GA_ROOT), player);
        EXPECT_TRUE(IsWindowVisible(player));

        press(player, key);
        EXPECT_FALSE(win32.fullScreen().active());
        EXPECT_EQ(arrangement(), before);
        EXPECT_EQ(GetWindow(player, GW_HWNDPREV), above);
        EXPECT_EQ(GetAncestor(player, GA_ROOT), mainWindow());
    }
}

}  // namespace
}  // namespace lantu::win32::testing
