#include "win32/dpi_scale.h"

namespace lantu::win32 {
namespace {

// Not in Windows 7's user32: looked up once, so the program still starts there.
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction getDpiForWindow() {
    static const auto function = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return function;
}

int systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

RECT DpiScale::toPhysical(const RECT& design) const {
    const int left = toPhysical(design.left);
    const int top = toPhysical(design.top);
    return {left, top, left + toPhysical(design.right - design.left),
            top + toPhysical(design.bottom - design.top)};
}

RECT DpiScale::toDesign(const RECT& physical) const {
    const int left = toDesign(physical.left);
    const int top = toDesign(physical.top);
    return {left, top, left + toDesign(physical.right - physical.left),
            top + toDesign(physical.bottom - physical.top)};
}

DpiScale dpiScaleOf(HWND window) {
    if (const auto function = getDpiForWindow(); function != nullptr && window != nullptr) {
        if (const UINT dpi = function(window); dpi > 0) {
            return DpiScale(static_cast<int>(dpi));
        }
    }
    return DpiScale(systemDpi());
}

RECT placeInParent(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) {
        MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    }
    return r;
}

void placeScaled(HWND window, const RECT& design, DpiScale scale) {
    const RECT r = scale.toPhysical(design);
    SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace lantu::win32
