#pragma once

#include "viewer/viewer.h"

// What the keyboard alone reaches: a lesson played from either tree, the
// search box from anywhere.
namespace lantu {

// Enter on an item of 树型框1 does what a double-click does: a chapter opens
// or closes and shows its page, a lesson plays. Other keys are the tree's own.
void OnCatalogTreeKeyPressed(Viewer& v, int keyCode);

// Enter on a result of 树型框2 plays it, as a double-click does.
void OnResultKeyPressed(Viewer& v, int keyCode);

// Ctrl+F or F3: the cursor goes into the search box, with the catalog panel
// shown and its 查找 page chosen first when they are not.
void focusSearchBox(Viewer& v);

}  // namespace lantu
