#pragma once

#include <windows.h>

namespace lantu::win32 {

// The frames of the flat look's blue scheme.
inline constexpr COLORREF kFlatFrameColour = RGB(123, 158, 189);

// The flat look: the system's visual style for the standard controls, and
// the frames of push buttons and bordered edit boxes drawn in the scheme's
// blue, for the windows of this thread that exist and every one made later.
void applyFlatLook();

}  // namespace lantu::win32
