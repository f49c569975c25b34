#pragma once

#include "viewer/viewer.h"

namespace lantu {

// Runs to its end before the event loop takes over: context menus, the flat
// look, the download-area tab, the start-up sequence; then the announcements
// are asked for, to come in the background.
void OnMainWindowCreated(Viewer& viewer);

// The background fetch of the announcement list has ended: the list is kept
// and, with two or more members, the ticker starts.
void OnAnnouncementsArrived(Viewer& viewer, std::vector<Text> list);

// Ends the process at once with exit code 0, whatever else is open.
[[noreturn]] void OnMainWindowDestroyed(Viewer& viewer);

}  // namespace lantu
