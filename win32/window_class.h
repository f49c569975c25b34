#pragma once

#include <windows.h>

namespace lantu::win32 {

// Registers one of the viewer's window classes, with the arrow cursor, unless
// this process has it already. `background` is a system colour brush or null.
void registerWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background);

// A brush of the system colour `index`, as a window class takes it.
HBRUSH systemColourBrush(int index);

// The viewer's own face for every control: 宋体, 12 pixels, GB2312 characters.
HFONT createViewerFont();

}  // namespace lantu::win32
