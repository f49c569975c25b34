#pragma once

#include <windows.h>

#include <functional>

// How the GUI thread waits for something a handler needs before its next step:
// the windows go on painting and the timers on running, but keyboard and
// mouse input is discarded, so no handler runs inside another; the pointer
// shows the busy cursor meanwhile. A close request (the close box, Alt+F4, the
// taskbar, the system menu) is the exception: it closes its window at once.
namespace lantu::win32 {

// Runs `work` on a worker thread and returns when it has ended.
void runWhilePainting(const std::function<void()>& work);

// Returns once `done` holds or `milliseconds` have passed.
void waitUntil(const std::function<bool()>& done, DWORD milliseconds);

// Dispatches what is queued; input too, unless a wait is going on.
void dispatchPendingMessages();

// Whether a wait is going on: the windows then show the busy cursor.
bool waitingForWork();

}  // namespace lantu::win32
