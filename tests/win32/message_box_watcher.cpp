#include "tests/win32/message_box_watcher.h"

#include <chrono>

namespace lantu::win32::testing {
namespace {

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring textOf(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

BOOL CALLBACK collectBox(HWND window, LPARAM boxes) {
    if (IsWindowVisible(window) && classOf(window) == L"#32770") {
        reinterpret_cast<std::vector<HWND>*>(boxes)->push_back(window);
    }
    return TRUE;
}

// The message is the box's longest static text; the icon's static has none.
BOOL CALLBACK collectText(HWND child, LPARAM longest) {
    auto& text = *reinterpret_cast<std::wstring*>(longest);
    if (classOf(child) == L"Static") {
        std::wstring candidate = textOf(child);
        if (candidate.size() > text.size()) {
            text = candidate;
        }
    }
    return TRUE;
}

BOOL CALLBACK collectWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

}  // namespace

MessageBoxWatcher::MessageBoxWatcher()
    : guiThread_(GetCurrentThreadId()), thread_([this] { watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher() {
    stop_ = true;
    thread_.join();
}

std::vector<MessageBoxSeen> MessageBoxWatcher::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

void MessageBoxWatcher::watch() {
    while (!stop_) {
        std::vector<HWND> boxes;
        EnumThreadWindows(guiThread_, collectBox, reinterpret_cast<LPARAM>(&boxes));
        for (HWND box : boxes) {
            if (!closed_.contains(box)) {
                closeBox(box);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void MessageBoxWatcher::closeBox(HWND box) {
    MessageBoxSeen seen{textOf(box), {}, GetWindow(box, GW_OWNER), {}};
    EnumChildWindows(box, collectText, reinterpret_cast<LPARAM>(&seen.text));
    std::vector<HWND> windows;
    EnumThreadWindows(guiThread_, collectWindow, reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) {
        if (window != box && IsWindowEnabled(window)) {
            seen.enabledWindows.push_back(window);
        }
    }
    {
        std::lock_guard lock(mutex_);
        seen_.push_back(seen);
    }
    closed_.insert(box);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

}  // namespace lantu::win32::testing
