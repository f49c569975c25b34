#include "win32/window_tree.h"

#include <commctrl.h>
#include <windowsx.h>

#include "viewer/context_menu.h"

namespace lantu::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 0x4C54;  // one subclass per window, whoever installs it

// The tree whose hook runs on this thread; one viewer per GUI thread.
thread_local Win32WindowTree* hookedTree = nullptr;

HWND hwndOf(WindowHandle window) {
    return static_cast<HWND>(const_cast<void*>(window));
}

}  // namespace

Win32WindowTree::Win32WindowTree(std::function<HWND(Control)> windowOf,
                                 std::vector<HookRecord>& hookTable)
    : windowOf_(std::move(windowOf)), hookTable_(hookTable) {
    hookedTree = this;
    hook_ = SetWindowsHookExW(WH_CBT, windowCreated, nullptr, GetCurrentThreadId());
}

Win32WindowTree::~Win32WindowTree() {
    UnhookWindowsHookEx(hook_);
    hookedTree = nullptr;
    for (const HookRecord& record : hookTable_) {
        RemoveWindowSubclass(hwndOf(record.window), suppressingProcedure, kSubclassId);
    }
}

WindowHandle Win32WindowTree::windowOf(Control browser) {
    return windowOf_(browser);
}

std::vector<WindowHandle> Win32WindowTree::children(WindowHandle window) {
    std::vector<WindowHandle> result;
    for (HWND child = GetWindow(hwndOf(window), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        result.push_back(child);
    }
    return result;
}

void Win32WindowTree::installRightButtonFilter(WindowHandle window) {
    SetWindowSubclass(hwndOf(window), suppressingProcedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
}

// Only the two right-button messages are withheld; everything else, keys
// and the left button included, reaches the window as before.
LRESULT CALLBACK Win32WindowTree::suppressingProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                       LPARAM lParam, UINT_PTR, DWORD_PTR tree) {
    switch (message) {
        case WM_RBUTTONDOWN:
            OnRightButtonDown(reinterpret_cast<Win32WindowTree*>(tree)->hookTable_, hwnd,
                              GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        case WM_RBUTTONUP:
            return 0;
        default:
            return DefSubclassProc(hwnd, message, wParam, lParam);
    }
}

// A computer-based-training hook runs only on a few events such as a window's
// creation, where a hook on every message would tax each message the viewer
// sends (under Wine each one costs a round trip to the server, which made a
// large catalog tree take seconds to fill).
LRESULT CALLBACK Win32WindowTree::windowCreated(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && hookedTree != nullptr) {
        const CREATESTRUCTW& creation = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        hookedTree->coverIfBelowCovered(reinterpret_cast<HWND>(wParam), creation);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Covered before the window's own procedure sees its first message. A new
// window may take the handle of a destroyed one that still has its record,
// and a creation may still fail; it is covered all the same.
void Win32WindowTree::coverIfBelowCovered(HWND created, const CREATESTRUCTW& creation) {
    if ((creation.style & WS_CHILD) == 0) {
        return;
    }
    const auto record = findHook(hookTable_, creation.hwndParent);
    if (!record) {
        return;
    }
    installRightButtonFilter(created);
    suppressContextMenu(*this, hookTable_, created, record->callback);
}

}  // namespace lantu::win32
