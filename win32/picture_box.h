#pragma once

#include <windows.h>

#include "win32/picture.h"

namespace lantu::win32 {

// A picture box: a panel that holds other controls and clips them, may show a
// picture at its top-left corner, and reports a left-button release as a
// click. Its children's notifications go on up to the main window.
HWND createPictureBox(HWND parent, int id, int left, int top, int width, int height);

void setPicture(HWND box, Picture picture);

}  // namespace lantu::win32
