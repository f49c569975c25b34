#pragma once

#include "viewer/viewer.h"

namespace lantu {

// Click of 按钮_隐藏目录: hides the catalog panel so that the player takes the
// full width, or shows it again; the caption is the state.
void toggleCatalogPanel(Viewer& viewer);

// Click of 按钮_展开下载框: widens the catalog panel over the player's area, or
// narrows it back; the caption is the state.
void toggleDownloadArea(Viewer& viewer);

// The current page of 选择夹1 changed: reload the download area.
void OnCatalogTabChanged(Viewer& viewer);

}  // namespace lantu
