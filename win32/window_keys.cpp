#include "win32/window_keys.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "viewer/keyboard_design.h"
#include "win32/browser_host.h"
#include "win32/full_screen_player.h"
#include "win32/main_window.h"

namespace lantu::win32 {
namespace {

using enum Control;

bool held(int key) {
    return GetKeyState(key) < 0;
}

// The control of the design that holds `window`, or nothing.
std::optional<Control> controlHolding(MainWindowView& view, HWND window) {
    for (; window != nullptr && window != view.handle(); window = GetParent(window)) {
        if (std::optional<Control> control = view.controlOf(window)) {
            return control;
        }
    }
    return std::nullopt;
}

bool isBrowser(Control control) {
    return control == 超文本浏览框1 || control == 超文本浏览框2;
}

bool takesFocus(HWND window) {
    return window != nullptr && IsWindowVisible(window) && IsWindowEnabled(window);
}

// Focus to the next control of the Tab order that can take it, round the end.
void moveFocus(MainWindowView& view, std::optional<Control> from, bool backwards) {
    constexpr int count = static_cast<int>(std::size(kTabOrder));
    const auto* at = from ? std::find(kTabOrder.begin(), kTabOrder.end(), *from) : kTabOrder.end();
    int index = at == kTabOrder.end() ? (backwards ? 0 : count - 1)
                                      : static_cast<int>(at - kTabOrder.begin());
    for (int step = 0; step < count; ++step) {
        index = (index + (backwards ? count - 1 : 1)) % count;
        const HWND next = view.window(kTabOrder[static_cast<std::size_t>(index)]);
        if (takesFocus(next)) {
            SetFocus(next);
            return;
        }
    }
}

// Where the player covers the screen, the main window is its owner.
MainWindowView* mainWindowOf(HWND root) {
    if (FullScreenPlayer::covering(root) != nullptr) {
        return MainWindowView::of(GetWindow(root, GW_OWNER));
    }
    return MainWindowView::of(root);
}

}  // namespace

bool translateWindowKeys(const MSG& message) {
    // Every message of the thread passes here: only keys and the wheel are looked at.
    if (message.message != WM_KEYDOWN && message.message != WM_MOUSEWHEEL) {
        return false;
    }
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    const KeyWindow where =
        FullScreenPlayer::covering(root) != nullptr ? KeyWindow::FullScreen : KeyWindow::Main;
    MainWindowView* view = mainWindowOf(root);
    if (view == nullptr) {
        return false;
    }
    if (message.message == WM_MOUSEWHEEL) {
        const bool overPlayer = controlHolding(*view, message.hwnd) == 超文本浏览框1;
        const bool control = (GET_KEYSTATE_WPARAM(message.wParam) & MK_CONTROL) != 0;
        if (!overPlayer || !control) {
            return false;
        }
        if (const auto zoom = wheelShortcutOf(GET_WHEEL_DELTA_WPARAM(message.wParam), control)) {
            view->reportShortcut(*zoom);
        }
        return true;
    }
    const bool control = held(VK_CONTROL);
    if (const auto shortcut = shortcutOf(static_cast<int>(message.wParam), control, where)) {
        view->reportShortcut(*shortcut);
        return true;
    }
    if (where == KeyWindow::Main && message.wParam == VK_TAB && !control) {
        // A page moves through its own links first.
        const std::optional<Control> from = controlHolding(*view, message.hwnd);
        if (from && isBrowser(*from)) {
            return false;
        }
        moveFocus(*view, from, held(VK_SHIFT));
        return true;
    }
    return false;
}

bool takeBeforeDispatch(MSG& message) {
    return translateWindowKeys(message) || BrowserHost::translateAccelerator(message);
}

}  // namespace lantu::win32
