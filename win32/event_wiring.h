#pragma once

#include "win32/win32_viewer.h"

namespace lantu::win32 {

// Binds the events of the windows and controls to their handlers.
void connectHandlers(Win32Viewer& win32);

// What the drop object hands over: one path alone, or several each followed
// by a carriage return and line feed.
std::string dropText(const std::vector<std::wstring>& paths);

}  // namespace lantu::win32
