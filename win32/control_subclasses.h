#pragma once

#include <windows.h>

// Small additions to the system's controls, each by subclassing one window.
namespace lantu::win32 {

// A left-button release inside the control reaches the main window as kControlClicked.
void reportReleases(HWND control);

// Keys pressed in an edit box reach the main window as kKeyPressed; Enter
// types nothing (a single-line box would only beep).
void reportKeys(HWND edit);

// A window that holds controls passes their notifications on to its parent,
// so that they all reach the main window, from any depth.
void forwardNotifications(HWND container);

// The same for a container of our own class, from its window procedure; true
// when the message was one to forward (its result in *result).
bool forwardNotification(HWND container, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT* result);

}  // namespace lantu::win32
