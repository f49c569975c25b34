#pragma once

#include "viewer/panel_state.h"
#include "viewer/ports.h"

namespace lantu {

// Widens 选择夹1 over the player's area and its page controls with it. The
// download-area browser keeps `browserMargin` pixels to the tab's edge: the
// toggle leaves 3, a later size change 2.
void widenCatalogPanel(Controls& controls, int clientWidth, int browserMargin);

// The catalog panel and its page controls at their designed widths.
void narrowCatalogPanel(Controls& controls);

// The player's column beside the catalog panel in `state`, for a client area
// `clientWidth` wide: the player browser's left edge and width, and the left
// edge of the breadcrumb above it.
struct PlayerColumn {
    int playerLeft;
    int playerWidth;
    int breadcrumbLeft;
};
PlayerColumn playerColumn(CatalogState state, int clientWidth);

}  // namespace lantu
