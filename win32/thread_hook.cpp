#include "win32/thread_hook.h"

#include <algorithm>
#include <map>
#include <vector>

namespace lantu::win32 {
namespace {

struct Chain {
    HHOOK hook = nullptr;
    std::vector<ThreadHook*> listeners;
};

// Per hook type; the listeners remove themselves before they go.
thread_local std::map<int, Chain> chains;

}  // namespace

ThreadHook::ThreadHook(int type, Listener listener) : type_(type), listener_(std::move(listener)) {
    Chain& chain = chains[type_];
    if (chain.hook == nullptr) {
        chain.hook = SetWindowsHookExW(type_, procedureFor(type_), nullptr, GetCurrentThreadId());
    }
    chain.listeners.push_back(this);
}

ThreadHook::~ThreadHook() {
    Chain& chain = chains[type_];
    std::erase(chain.listeners, this);
    if (chain.listeners.empty() && chain.hook != nullptr) {
        UnhookWindowsHookEx(chain.hook);
        chain.hook = nullptr;
    }
}

// A listener may add or remove listeners, itself too, while it is called:
// each is called only while it is still listening, with a copy of itself.
template <int Type>
LRESULT CALLBACK ThreadHook::procedure(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0) {
        const std::vector<ThreadHook*> listening = chains[Type].listeners;
        for (ThreadHook* hook : listening) {
            const std::vector<ThreadHook*>& now = chains[Type].listeners;
            if (std::find(now.begin(), now.end(), hook) != now.end()) {
                const Listener listener = hook->listener_;
                listener(code, wParam, lParam);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

HOOKPROC ThreadHook::procedureFor(int type) {
    switch (type) {
        case WH_CBT:
            return procedure<WH_CBT>;
        case WH_CALLWNDPROCRET:
            return procedure<WH_CALLWNDPROCRET>;
        default:
            return nullptr;
    }
}

}  // namespace lantu::win32
