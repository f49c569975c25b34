#pragma once

namespace lantu::win32 {

// The flat look: the system's visual style for the standard controls and the
// window frames, for the windows that exist and every window made later.
void applyFlatLook();

}  // namespace lantu::win32
