#pragma once

#include "viewer/viewer.h"

namespace lantu {

// Re-places the controls after every size change of the main window.
void layoutMainWindow(Viewer& viewer);

}  // namespace lantu
