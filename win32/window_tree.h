#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "viewer/hook_record.h"
#include "viewer/ports.h"
#include "win32/thread_hook.h"

namespace lantu::win32 {

// The windows below a browser, and the subclassing that keeps right-button
// presses and releases from the windows it covers. A window created later
// below a covered one (the browser makes its page windows as it goes) is
// covered as soon as its creation has finished.
class Win32WindowTree : public WindowTree {
public:
    Win32WindowTree(std::function<HWND(Control)> windowOf, std::vector<HookRecord>& hookTable);
    ~Win32WindowTree() override;
    Win32WindowTree(const Win32WindowTree&) = delete;
    Win32WindowTree& operator=(const Win32WindowTree&) = delete;

    WindowHandle windowOf(Control browser) override;
    std::vector<WindowHandle> children(WindowHandle window) override;
    void installRightButtonFilter(WindowHandle window) override;

private:
    static LRESULT CALLBACK suppressingProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                 LPARAM lParam, UINT_PTR, DWORD_PTR tree);
    void creationStarted(int code, WPARAM wParam, LPARAM lParam);
    void creationFinished(int code, LPARAM lParam);
    void watchCreation(HWND created, const CREATESTRUCTW& creation);
    void stopWatching(HWND window);
    bool isBeingCreated(HWND window) const;
    void coverIfBelowCovered(HWND created);

    std::function<HWND(Control)> windowOf_;
    std::vector<HookRecord>& hookTable_;
    ThreadHook creations_;
    std::optional<ThreadHook> finishes_;  // only while a watched window is being created
    std::vector<HWND> beingCreated_;      // watched windows whose WM_CREATE has not returned
};

}  // namespace lantu::win32
