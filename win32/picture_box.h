#pragma once

#include <windows.h>

#include <string_view>

namespace lantu::win32 {

// A picture box: a panel that holds other controls and clips them, may show a
// picture at its top-left corner, and reports a left-button release as a
// click. Its children's notifications go on up to the main window.
HWND createPictureBox(HWND parent, int id, const RECT& place);

// The picture file's bytes stay where they are (a resource of the program);
// the box draws them at its window's scale, made again when that changes.
void setPicture(HWND box, std::string_view pictureFile);

}  // namespace lantu::win32
