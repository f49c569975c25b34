#include "win32/window_tree.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "viewer/context_menu.h"

namespace lantu::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 0x4C54;  // one subclass per window, whoever installs it

HWND hwndOf(WindowHandle window) {
    return static_cast<HWND>(const_cast<void*>(window));
}

}  // namespace

Win32WindowTree::Win32WindowTree(std::function<HWND(Control)> windowOf,
                                 std::vector<HookRecord>& hookTable)
    : windowOf_(std::move(windowOf)),
      hookTable_(hookTable),
      creations_(WH_CBT, [this](int code, WPARAM wParam, LPARAM lParam) {
          creationStarted(code, wParam, lParam);
      }) {}

Win32WindowTree::~Win32WindowTree() {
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

// A window is covered once its creation has finished, after its own
// procedure may have replaced itself. A hook on every message returning would
// see that moment, but it taxes each message the viewer sends (under Wine
// each one costs round trips to the server: a large catalog tree took seconds
// to fill), so that hook is only in place while a window below a covered one
// is being created, which a hook on creations tells.
void Win32WindowTree::creationStarted(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW& creation = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        watchCreation(reinterpret_cast<HWND>(wParam), creation);
    } else if (code == HCBT_DESTROYWND) {
        stopWatching(reinterpret_cast<HWND>(wParam));
    }
}

void Win32WindowTree::creationFinished(int code, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_CREATE && isBeingCreated(call->hwnd)) {
        stopWatching(call->hwnd);
        if (call->lResult != -1) {
            coverIfBelowCovered(call->hwnd);
        }
    }
}

// A window made while its parent is still being created is watched too: its
// parent may turn out covered, and then covers it along with itself.
void Win32WindowTree::watchCreation(HWND created, const CREATESTRUCTW& creation) {
    if ((creation.style & WS_CHILD) == 0 ||
        (!findHook(hookTable_, creation.hwndParent) && !isBeingCreated(creation.hwndParent))) {
        return;
    }
    beingCreated_.push_back(created);
    if (!finishes_) {
        finishes_.emplace(WH_CALLWNDPROCRET, [this](int code, WPARAM, LPARAM lParam) {
            creationFinished(code, lParam);
        });
    }
}

void Win32WindowTree::stopWatching(HWND window) {
    std::erase(beingCreated_, window);
    if (beingCreated_.empty()) {
        finishes_.reset();
    }
}

bool Win32WindowTree::isBeingCreated(HWND window) const {
    return std::find(beingCreated_.begin(), beingCreated_.end(), window) != beingCreated_.end();
}

// A new window may take the handle of a destroyed one that still has its
// record; it is covered all the same.
void Win32WindowTree::coverIfBelowCovered(HWND created) {
    const auto record = findHook(hookTable_, GetParent(created));
    if (!record) {
        return;
    }
    installRightButtonFilter(created);
    suppressContextMenu(*this, hookTable_, created, record->callback);
}

}  // namespace lantu::win32
