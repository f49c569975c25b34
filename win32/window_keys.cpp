#include "win32/window_keys.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "viewer/keyboard_design.h"
#include "viewer/zoom_steps.h"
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

// +1, -1 for the zoom keys, 0 for Ctrl+0; nothing for other keys.
std::optional<int> zoomKey(WPARAM key) {
    switch (key) {
        case VK_OEM_PLUS:
        case VK_ADD:
            return +1;
        case VK_OEM_MINUS:
        case VK_SUBTRACT:
            return -1;
        case '0':
        case VK_NUMPAD0:
            return 0;
        default:
            return std::nullopt;
    }
}

void zoomPlayer(MainWindowView& view, int direction) {
    BrowserHost* player = BrowserHost::of(view.window(超文本浏览框1));
    if (player != nullptr) {
        player->setZoom(direction == 0 ? kActualSizePercent
                                       : nextZoomPercent(player->zoom(), direction));
    }
}

// Esc or F11 over the player covering the screen: the player goes back at
// once, then the page is told, whatever it answers and however long it takes.
bool leaveFullScreen(FullScreenPlayer& player, HWND window, const MSG& message) {
    if (message.message != WM_KEYDOWN ||
        (message.wParam != VK_ESCAPE && message.wParam != VK_F11)) {
        return false;
    }
    player.leave();
    if (BrowserHost* host = BrowserHost::of(window)) {
        host->exitPageFullScreen();
    }
    return true;
}

}  // namespace

bool translateWindowKeys(const MSG& message) {
    // Every message of the thread passes here: only keys and the wheel are looked at.
    if (message.message != WM_KEYDOWN && message.message != WM_MOUSEWHEEL) {
        return false;
    }
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (FullScreenPlayer* player = FullScreenPlayer::covering(root)) {
        return leaveFullScreen(*player, root, message);
    }
    MainWindowView* view = MainWindowView::of(root);
    if (view == nullptr) {
        return false;
    }
    if (message.message == WM_MOUSEWHEEL) {
        const bool overPlayer = controlHolding(*view, message.hwnd) == 超文本浏览框1;
        if (!overPlayer || (GET_KEYSTATE_WPARAM(message.wParam) & MK_CONTROL) == 0) {
            return false;
        }
        zoomPlayer(*view, GET_WHEEL_DELTA_WPARAM(message.wParam) > 0 ? +1 : -1);
        return true;
    }
    const bool control = held(VK_CONTROL);
    for (const ShortcutKey& key : kShortcutKeys) {
        if (static_cast<WPARAM>(key.keyCode) == message.wParam && key.control == control) {
            view->reportShortcut(key.shortcut);
            return true;
        }
    }
    if (control) {
        if (std::optional<int> direction = zoomKey(message.wParam)) {
            zoomPlayer(*view, *direction);
            return true;
        }
    }
    if (message.wParam == VK_TAB && !control) {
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
