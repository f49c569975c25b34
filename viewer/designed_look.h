#pragma once

#include "viewer/viewer.h"

namespace lantu {

// What the window definition sets beyond the table's geometry and texts: the
// path box hint's font, the ticker text's colour and the running colour timer.
// Applied once, as soon as the controls exist.
void applyDesignedLook(Viewer& viewer);

}  // namespace lantu
