#pragma once

#include <windows.h>

namespace lantu::win32 {

// Registers one of the viewer's window classes, with the arrow cursor, unless
// this process has it already. `background` is a system colour brush or null.
void registerWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background);

// A brush of the system colour `index`, as a window class takes it.
HBRUSH systemColourBrush(int index);

}  // namespace lantu::win32
