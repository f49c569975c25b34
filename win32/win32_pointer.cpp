#include "win32/win32_pointer.h"

namespace lantu::win32 {
namespace {

long long area(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

bool holds(HWND window, POINT screenPoint) {
    RECT r{};
    GetWindowRect(window, &r);
    return PtInRect(&r, screenPoint) != FALSE;
}

}  // namespace

HWND windowUnder(POINT screenPoint) {
    HWND reported = WindowFromPoint(screenPoint);
    if (reported == nullptr || (GetWindowLongW(reported, GWL_STYLE) & WS_CHILD) == 0) {
        return reported;
    }
    HWND choice = reported;
    for (HWND sibling = GetWindow(reported, GW_HWNDNEXT); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (IsWindowVisible(sibling) && holds(sibling, screenPoint) &&
            area(sibling) < area(choice)) {
            choice = sibling;
        }
    }
    return choice;
}

std::optional<Control> Win32Pointer::controlUnderPointer() {
    POINT at{};
    GetCursorPos(&at);
    return view_.controlOf(windowUnder(at));
}

}  // namespace lantu::win32
