#pragma once

#include "viewer/viewer.h"

namespace lantu {

// Runs to its end before the event loop takes over: context menus, the flat
// look, the download-area tab and the start-up sequence; then it asks for the
// announcements, which come in the background (OnAnnouncementsArrived), so the
// window, its pages and the prompt work whatever the server does.
void OnMainWindowCreated(Viewer& viewer);

// Ends the process at once with exit code 0, whatever else is open.
[[noreturn]] void OnMainWindowDestroyed(Viewer& viewer);

}  // namespace lantu
