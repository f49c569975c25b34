#pragma once

#include <QString>

namespace lantu::qt {

// The flat look of the standard controls: frames in RGB(123, 158, 189).
// Applies to the windows that exist and to every window created later.
void applyFlatLook();
bool flatLookApplied();

// The viewer's font for every window: a Song face where one exists, a CJK
// face that fontconfig has otherwise.
void applyViewerFont();

}  // namespace lantu::qt
