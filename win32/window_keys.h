#pragma once

#include <windows.h>

namespace lantu::win32 {

// Keys the main window answers wherever the focus is in it, taken before the
// control with the focus sees them: the shortcut keys of the design (told to
// the dispatch), Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel for the
// player's zoom, Tab and Shift+Tab through the design's Tab order, and Esc
// or F11 while the player covers the screen. True when the message was one
// of them and has been answered.
bool translateWindowKeys(const MSG& message);

// What the windows take of a message before it is dispatched, in every loop
// that takes input: the window's keys above, then a key meant for a page,
// which its browser control takes first. True when it was taken.
bool takeBeforeDispatch(MSG& message);

}  // namespace lantu::win32
