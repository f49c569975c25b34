#include "win32/look.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <string_view>

namespace lantu::win32 {
namespace {

constexpr UINT_PTR kFrameSubclass = 0x666C6174;  // one subclass per window, however often applied

// The messages after which a control has drawn its own frame again, the
// themed and the classic drawing both (a press or a focus change repaints a
// button at once, outside WM_PAINT).
bool redrawsFrame(UINT message) {
    switch (message) {
        case WM_PAINT:
        case WM_NCPAINT:
        case WM_ENABLE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_SETTEXT:
        case WM_UPDATEUISTATE:
        case BM_SETSTATE:
        case BM_SETSTYLE:
            return true;
        default:
            return false;
    }
}

void drawFrame(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    OffsetRect(&r, -r.left, -r.top);
    HDC dc = GetWindowDC(window);
    HBRUSH brush = CreateSolidBrush(kFlatFrameColour);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

LRESULT CALLBACK frameProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    if (redrawsFrame(message) && IsWindowVisible(hwnd)) {
        drawFrame(hwnd);
    }
    return result;
}

bool hasFlatFrame(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    const std::wstring_view className(name);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    if (className == L"Button") {
        const LONG type = style & BS_TYPEMASK;
        return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
    }
    if (className == L"Edit") {
        return (style & WS_BORDER) != 0 ||
               (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
    }
    return false;
}

void flatten(HWND window) {
    if (hasFlatFrame(window)) {
        SetWindowSubclass(window, frameProcedure, kFrameSubclass, 0);
    }
}

BOOL CALLBACK flattenChild(HWND window, LPARAM) {
    flatten(window);
    return TRUE;
}

BOOL CALLBACK flattenTopLevel(HWND window, LPARAM) {
    flattenWindow(window);
    return TRUE;
}

void allowVisualStyles() {
    SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS | STAP_ALLOW_WEBCONTENT);
}

}  // namespace

void flattenWindow(HWND window) {
    allowVisualStyles();
    flatten(window);
    EnumChildWindows(window, flattenChild, 0);
}

// A window made later is flattened once its creation has given it its class
// and styles, before it first draws.
void FlatLook::apply() {
    EnumThreadWindows(GetCurrentThreadId(), flattenTopLevel, 0);
    if (!creations_) {
        creations_.emplace(WH_CBT, [](int code, WPARAM wParam, LPARAM) {
            if (code == HCBT_CREATEWND) {
                flatten(reinterpret_cast<HWND>(wParam));
            }
        });
    }
}

}  // namespace lantu::win32
