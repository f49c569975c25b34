#pragma once

#include "viewer/shared_state.h"

namespace lantu {

// Frees the shared state in its fixed order; the state is empty afterwards.
void releaseSharedState(SharedState& state);

// Makes releaseSharedState run once when the process ends, by whatever path.
// `state` must outlive the process's end.
void registerExitCleanup(SharedState& state);

// Ends the process at once with exit code 0, whatever windows are open; the
// exit cleanup runs.
[[noreturn]] void endProcess();

}  // namespace lantu
