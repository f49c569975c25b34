#include "win32/full_screen_player.h"

#include <commctrl.h>

#include "win32/browser_host.h"

namespace lantu::win32 {
namespace {

constexpr UINT_PTR kCoveringSubclass = 0x4653;
constexpr wchar_t kCoveringProperty[] = L"LantuFullScreenPlayer";

RECT screenOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcMonitor;
}

}  // namespace

FullScreenPlayer::~FullScreenPlayer() {
    if (IsWindow(player_)) {
        leave();
    }
}

FullScreenPlayer* FullScreenPlayer::covering(HWND window) {
    return window != nullptr ? static_cast<FullScreenPlayer*>(GetPropW(window, kCoveringProperty))
                             : nullptr;
}

// A window leaving its parent for the desktop drops WS_CHILD for WS_POPUP
// after SetParent; its owner, the main window, keeps it above that window.
void FullScreenPlayer::enter() {
    if (active()) {
        return;
    }
    home_ = GetParent(player_);
    above_ = GetWindow(player_, GW_HWNDPREV);
    GetWindowRect(player_, &place_);
    MapWindowPoints(HWND_DESKTOP, home_, reinterpret_cast<POINT*>(&place_), 2);
    style_ = GetWindowLongPtrW(player_, GWL_STYLE);

    SetPropW(player_, kCoveringProperty, this);
    SetWindowSubclass(player_, coveringProcedure, kCoveringSubclass,
                      reinterpret_cast<DWORD_PTR>(this));
    SetParent(player_, nullptr);
    SetWindowLongPtrW(player_, GWL_STYLE, (style_ & ~WS_CHILD) | WS_POPUP);
    SetWindowLongPtrW(player_, GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(GetAncestor(home_, GA_ROOT)));
    coverScreen();
    SetForegroundWindow(player_);
    SetFocus(player_);
}

void FullScreenPlayer::coverScreen() {
    const RECT screen = screenOf(player_);
    SetWindowPos(player_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

// Going back, WS_CHILD is set before SetParent.
void FullScreenPlayer::leave() {
    if (!active()) {
        return;
    }
    RemoveWindowSubclass(player_, coveringProcedure, kCoveringSubclass);
    RemovePropW(player_, kCoveringProperty);
    SetWindowLongPtrW(player_, GWLP_HWNDPARENT, 0);
    SetWindowLongPtrW(player_, GWL_STYLE, style_);
    SetParent(player_, home_);
    SetWindowPos(player_, above_ != nullptr ? above_ : HWND_TOP, place_.left, place_.top,
                 place_.right - place_.left, place_.bottom - place_.top,
                 SWP_FRAMECHANGED | SWP_NOACTIVATE);
    SetForegroundWindow(GetAncestor(home_, GA_ROOT));
    SetFocus(player_);
    home_ = nullptr;
}

// The covering window is a top-level window of its own: a close asked of it
// (Alt+F4 over a video) means the full screen, not the program; moved to a
// monitor of another size or scale, it covers that one.
LRESULT CALLBACK FullScreenPlayer::coveringProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                     LPARAM lParam, UINT_PTR, DWORD_PTR player) {
    auto* self = reinterpret_cast<FullScreenPlayer*>(player);
    switch (message) {
        case WM_CLOSE:
            if (self->closeRequested) {
                self->closeRequested();
            } else {
                self->leave();
            }
            return 0;
        case WM_DPICHANGED:
        case WM_DISPLAYCHANGE:
            self->coverScreen();
            return 0;
        default:
            return DefSubclassProc(hwnd, message, wParam, lParam);
    }
}

// Asked for no answer: the player is home already, whatever the page does.
void FullScreenPlayer::endPageFullScreen() {
    if (BrowserHost* host = BrowserHost::of(player_)) {
        host->exitPageFullScreen();
    }
}

}  // namespace lantu::win32
