#include "win32/full_screen_player.h"

#include <vector>

#include "win32/browser_host.h"

namespace lantu::win32 {
namespace {

std::vector<FullScreenPlayer*>& coveringPlayers() {
    static std::vector<FullScreenPlayer*> players;
    return players;
}

RECT screenOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcMonitor;
}

}  // namespace

FullScreenPlayer* FullScreenPlayer::covering(HWND window) {
    for (FullScreenPlayer* player : coveringPlayers()) {
        if (player->player_ == window) {
            return player;
        }
    }
    return nullptr;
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
    const RECT screen = screenOf(player_);

    SetParent(player_, nullptr);
    SetWindowLongPtrW(player_, GWL_STYLE, (style_ & ~WS_CHILD) | WS_POPUP);
    SetWindowLongPtrW(player_, GWLP_HWNDPARENT,
                      reinterpret_cast<LONG_PTR>(GetAncestor(home_, GA_ROOT)));
    SetWindowPos(player_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    SetForegroundWindow(player_);
    SetFocus(player_);
    coveringPlayers().push_back(this);
}

// Going back, WS_CHILD is set before SetParent.
void FullScreenPlayer::leave() {
    if (!active()) {
        return;
    }
    std::erase(coveringPlayers(), this);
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

void FullScreenPlayer::endPageFullScreen() {
    if (BrowserHost* host = BrowserHost::of(player_)) {
        host->exitPageFullScreen();
    }
}

}  // namespace lantu::win32
