#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace lantu::win32::testing {

struct MessageBoxSeen {
    std::wstring title;
    std::wstring text;
    HWND owner;
    // The thread's other top-level windows that still took input while it showed.
    std::vector<HWND> enabledWindows;
};

// Watches the GUI thread from a thread of its own: every message box that
// thread shows is read (title, text, owner, which other windows it left
// enabled) and then closed with its OK button.
class MessageBoxWatcher {
public:
    MessageBoxWatcher();
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    std::vector<MessageBoxSeen> seen() const;

private:
    void watch();
    void closeBox(HWND box);

    DWORD guiThread_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<MessageBoxSeen> seen_;
    std::set<HWND> closed_;
    std::thread thread_;
};

}  // namespace lantu::win32::testing
