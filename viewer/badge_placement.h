#pragma once

#include "viewer/panel_state.h"
#include "viewer/viewer.h"

namespace lantu {

// Puts the floating badge beside the player's right edge for `state`, kept on
// the primary screen; does nothing while the badge window does not exist.
void positionBadge(Viewer& viewer, CatalogState state);

// Re-places an existing badge for the catalog panel's current state (start-up,
// main window moved or resized).
void placeBadgeForCurrentState(Viewer& viewer);

void OnMainWindowMoved(Viewer& viewer);

}  // namespace lantu
