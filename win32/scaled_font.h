#pragma once

#include <windows.h>

#include "viewer/ports.h"
#include "win32/dpi_scale.h"

namespace lantu::win32 {

// The viewer's own face for every control: 宋体, 12 pixels.
inline const Font kViewerFont{"宋体", 0, 12, false};
// The trees' face: 16 pixels, the system's default face for GB2312 characters.
inline const Font kTreeFont{"", 0, 16, false};

// A font of the design (GB2312 characters) at the scale of the window it goes to.
HFONT createScaledFont(const Font& design, DpiScale scale);

}  // namespace lantu::win32
