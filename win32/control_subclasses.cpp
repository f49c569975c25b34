#include "win32/control_subclasses.h"

#include <commctrl.h>

#include "win32/window_messages.h"

namespace lantu::win32 {
namespace {

HWND mainWindowOf(HWND control) {
    return GetAncestor(control, GA_ROOT);
}

LRESULT CALLBACK releaseProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR) {
    if (message == WM_LBUTTONUP) {
        SendMessageW(mainWindowOf(hwnd), kControlClicked, 0, reinterpret_cast<LPARAM>(hwnd));
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK keyProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    if (message == WM_KEYDOWN) {
        SendMessageW(mainWindowOf(hwnd), kKeyPressed, wParam, reinterpret_cast<LPARAM>(hwnd));
    }
    if (message == WM_CHAR && wParam == VK_RETURN) {
        return 0;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK forwardingProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR) {
    LRESULT result = 0;
    if (forwardNotification(hwnd, message, wParam, lParam, &result)) {
        return result;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

HWND sourceOf(UINT message, LPARAM lParam) {
    switch (message) {
        case WM_NOTIFY:
            return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return reinterpret_cast<HWND>(lParam);
        default:
            return nullptr;
    }
}

}  // namespace

void reportReleases(HWND control) {
    SetWindowSubclass(control, releaseProcedure, 0, 0);
}

void reportKeys(HWND edit) {
    SetWindowSubclass(edit, keyProcedure, 0, 0);
}

void forwardNotifications(HWND container) {
    SetWindowSubclass(container, forwardingProcedure, 0, 0);
}

// What a control inside the container reports goes on, however deep it sits:
// a nested container hands its children's reports up with the control as
// their source, so the main window answers them (their colours among them)
// by the control's own settings.
bool forwardNotification(HWND container, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT* result) {
    const HWND source = sourceOf(message, lParam);
    if (source == nullptr || !IsChild(container, source)) {
        return false;
    }
    *result = SendMessageW(GetParent(container), message, wParam, lParam);
    return true;
}

}  // namespace lantu::win32
