#include "win32/win32_system.h"

#include <windows.h>

#include <shellapi.h>

#include "base/utf16.h"
#include "win32/waiting.h"

namespace lantu::win32 {

void Win32DesktopShell::open(std::string_view address) {
    ShellExecuteW(nullptr, L"open", widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::uint32_t Win32Clock::tickCount() {
    return GetTickCount();
}

void Win32Clock::sleep(int milliseconds) {
    Sleep(static_cast<DWORD>(std::max(milliseconds, 0)));
}

// Handlers pump events for up to a second at a time (the ticker's rest): a
// pass with nothing to do waits for the next message, up to a millisecond,
// instead of spinning a core.
void Win32Clock::processPendingEvents() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    dispatchPendingMessages();
}

// Sleeps in the message wait itself, so each message is handled as it comes.
void Win32Clock::processEventsFor(int milliseconds) {
    const DWORD start = GetTickCount();
    const auto period = static_cast<DWORD>(std::max(milliseconds, 0));
    for (DWORD passed = 0; passed < period; passed = GetTickCount() - start) {
        MsgWaitForMultipleObjectsEx(0, nullptr, period - passed, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        dispatchPendingMessages();
    }
}

void Win32Clock::waitFor(const std::function<void()>& work) {
    runWhilePainting(work);
}

bool Win32Clock::waiting() const {
    return waitingForWork();
}

int Win32Screen::width() const {
    return view_.scale().toDesign(GetSystemMetrics(SM_CXSCREEN));
}
int Win32Screen::height() const {
    return view_.scale().toDesign(GetSystemMetrics(SM_CYSCREEN));
}

}  // namespace lantu::win32
