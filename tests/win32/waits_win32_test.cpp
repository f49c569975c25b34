#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "catalog/catalog_tree.h"
#include "viewer/shared_state.h"
#include "win32/win32_viewer.h"

namespace lantu::win32::testing {
namespace {

// Shows the window and waits 20 s for work that, a moment in, asks the window
// for a close as `message` does; returns only if the process did not end then.
void closeDuringAWait(UINT message, WPARAM wParam, LPARAM lParam) {
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    Win32Viewer win32{state, catalogTree, resultsTree};
    win32.forwardEventsTo(win32.dispatch());
    win32.viewer().window.show();
    HWND main = win32.view().handle();
    win32.viewer().clock.waitFor([=] {
        Sleep(300);
        PostMessageW(main, message, wParam, lParam);
        Sleep(20000);
    });
    std::fputs("still running\n", stderr);
}

TEST(CloseDuringAWait, EveryKindOfCloseRequestEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr LPARAM kAltHeld = 1 << 29;
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } requests[] = {
        {"the close box", WM_NCLBUTTONDOWN, HTCLOSE, 0},
        {"Alt+F4", WM_SYSKEYDOWN, VK_F4, kAltHeld | 1},
        {"the taskbar or the system menu", WM_SYSCOMMAND, SC_CLOSE, 0},
        {"a close message", WM_CLOSE, 0, 0},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.name);
        EXPECT_EXIT(closeDuringAWait(r.message, r.wParam, r.lParam), ::testing::ExitedWithCode(0),
                    "");
    }
}

}  // namespace
}  // namespace lantu::win32::testing
