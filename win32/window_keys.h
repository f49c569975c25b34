#pragma once

#include <windows.h>

namespace lantu::win32 {

// Keys the main window and the player's full-screen window answer wherever
// the focus is in them, taken before the control with the focus sees them:
// the key table's shortcuts and Ctrl+wheel over the player (told to the
// dispatch), and Tab and Shift+Tab through the design's Tab order. True when
// the message was one of them and has been answered.
bool translateWindowKeys(const MSG& message);

// What the windows take of a message before it is dispatched, in every loop
// that takes input: the window's keys above, then a key meant for a page,
// which its browser control takes first. True when it was taken.
bool takeBeforeDispatch(MSG& message);

}  // namespace lantu::win32
