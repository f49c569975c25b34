#include "win32/waiting.h"

#include <thread>

#include "win32/window_keys.h"

namespace lantu::win32 {
namespace {

int waits = 0;

// A wait in progress: the busy cursor from its start to its end.
class Waiting {
public:
    Waiting() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) { ++waits; }
    ~Waiting() {
        --waits;
        SetCursor(previous_);
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    HCURSOR previous_;
};

// Waits for a message or for `handle` (when given) until `milliseconds`
// have passed; true when the handle was signalled.
bool waitForMessageOr(HANDLE handle, DWORD milliseconds) {
    const DWORD count = handle != nullptr ? 1 : 0;
    return MsgWaitForMultipleObjectsEx(count, handle != nullptr ? &handle : nullptr, milliseconds,
                                       QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0 &&
           count == 1;
}

bool isInput(const MSG& message) {
    const UINT m = message.message;
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
           (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK) || m == WM_NCMOUSEHOVER ||
           m == WM_NCMOUSELEAVE || m == WM_MOUSEHOVER || m == WM_MOUSELEAVE;
}

// The close box and Alt+F4 are input, but they ask for a close, which a wait
// honours at once: they become the close command they stand for. (The
// taskbar and the system menu send that command themselves.)
bool isCloseRequest(const MSG& message) {
    return (message.message == WM_NCLBUTTONDOWN && message.wParam == HTCLOSE) ||
           (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4);
}

}  // namespace

bool waitingForWork() {
    return waits > 0;
}

void dispatchPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (waitingForWork() && isCloseRequest(message)) {
            SendMessageW(GetAncestor(message.hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
            continue;
        }
        if (waitingForWork() ? isInput(message) : takeBeforeDispatch(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void runWhilePainting(const std::function<void()>& work) {
    Waiting waiting;
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread worker([&work, done] {
        work();
        SetEvent(done);
    });
    while (!waitForMessageOr(done, INFINITE)) {
        dispatchPendingMessages();
    }
    worker.join();
    CloseHandle(done);
}

void waitUntil(const std::function<bool()>& done, DWORD milliseconds) {
    Waiting waiting;
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (!done()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) {
            return;
        }
        waitForMessageOr(nullptr, static_cast<DWORD>(deadline - now));
        dispatchPendingMessages();
    }
}

}  // namespace lantu::win32
