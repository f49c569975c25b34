#include "win32/window_class.h"

namespace lantu::win32 {

void registerWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    if (GetClassInfoExW(instance, name, &c)) {
        return;
    }
    c.lpfnWndProc = procedure;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = background;
    c.lpszClassName = name;
    RegisterClassExW(&c);
}

HBRUSH systemColourBrush(int index) {
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(index + 1));
}

}  // namespace lantu::win32
