#pragma once

#include <functional>

namespace lantu::qt {

// Runs `work` on a worker thread while the GUI thread waits for it in an event
// loop that paints and runs timers but discards user input, under a busy
// cursor: the window stays alive, and no handler runs inside the one waiting.
// A close request still reaches the window (and ends the process).
void waitWithoutInput(const std::function<void()>& work);

// True while such a wait runs: events pumped meanwhile (by a timer's handler)
// take no user input either.
bool waitingWithoutInput();

}  // namespace lantu::qt
