#pragma once

#include <windows.h>

#include <functional>

namespace lantu::win32 {

// One listener to a hook of the system on this thread's windows. The system
// keeps a thread's hooks in a chain, each called for every message of its
// kind, so every listener of a kind on a thread shares one hook: it is
// installed with the first listener and removed with the last.
class ThreadHook {
public:
    // `type` is WH_CBT or WH_CALLWNDPROCRET; `listener` hears each call's
    // code and arguments before the chain goes on.
    using Listener = std::function<void(int code, WPARAM wParam, LPARAM lParam)>;
    ThreadHook(int type, Listener listener);
    ~ThreadHook();
    ThreadHook(const ThreadHook&) = delete;
    ThreadHook& operator=(const ThreadHook&) = delete;

private:
    template <int Type>
    static LRESULT CALLBACK procedure(int code, WPARAM wParam, LPARAM lParam);
    static HOOKPROC procedureFor(int type);

    int type_;
    Listener listener_;
};

}  // namespace lantu::win32
