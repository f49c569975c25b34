#pragma once

#include "viewer/ports.h"

namespace lantu {

// Widens 选择夹1 over the player's area and its page controls with it. The
// download-area browser keeps `browserMargin` pixels to the tab's edge: the
// toggle leaves 3, a later size change 2.
void widenCatalogPanel(Controls& controls, int clientWidth, int browserMargin);

// The catalog panel and its page controls at their narrow fixed widths.
void narrowCatalogPanel(Controls& controls);

}  // namespace lantu
