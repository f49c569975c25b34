#pragma once

#include <optional>
#include <string_view>

#include "viewer/viewer.h"

namespace lantu {

// Whether the catalog panel is visible; the caption of 按钮_隐藏目录 holds it.
enum class CatalogState { Shown, Hidden };

// "隐藏目录" is Shown, "显示目录" Hidden; any other caption tells nothing.
std::optional<CatalogState> catalogStateOfCaption(std::string_view captionUtf8);
std::optional<CatalogState> currentCatalogState(const Controls& controls);

// Puts the floating badge beside the player's right edge for `state`, kept on
// the primary screen; does nothing while the badge window does not exist.
void positionBadge(Viewer& viewer, CatalogState state);

// Re-places an existing badge for the state the caption tells (start-up,
// main window moved or resized).
void placeBadgeForCurrentState(Viewer& viewer);

void OnMainWindowMoved(Viewer& viewer);

}  // namespace lantu
