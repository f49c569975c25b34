#pragma once

#include <windows.h>

// The messages the view's windows send to the main window, beside the system's.
namespace lantu::win32 {

// lParam: the label or picture box on which the left button was released.
inline constexpr UINT kControlClicked = WM_APP + 1;
// wParam: the virtual key pressed; lParam: the edit box.
inline constexpr UINT kKeyPressed = WM_APP + 2;
// lParam: a std::vector<Text>* the receiver takes over.
inline constexpr UINT kAnnouncementsArrived = WM_APP + 3;
// lParam: the tree view double-clicked, told once its own expanding is done.
inline constexpr UINT kTreeDoubleClicked = WM_APP + 4;
// To a browser's window: its page's full screen has changed, as its document
// told while it dispatched its event.
inline constexpr UINT kPageFullScreenChanged = WM_APP + 5;

}  // namespace lantu::win32
