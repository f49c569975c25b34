#pragma once

#include "viewer/viewer.h"

namespace lantu {

// Runs to its end before the event loop takes over: context menus, the flat
// look, the download-area tab, the start-up sequence, then the announcements.
void OnMainWindowCreated(Viewer& viewer);

// Ends the process at once with exit code 0, whatever else is open.
[[noreturn]] void OnMainWindowDestroyed(Viewer& viewer);

}  // namespace lantu
