#pragma once

namespace lantu {

// The zoom a page is shown at, in per cent, one step up (+1) or down (-1) on
// the scale desktop browsers use, held at its ends (25 and 500). A zoom
// between two steps goes to the nearer step in that direction.
int nextZoomPercent(int percent, int direction);

inline constexpr int kActualSizePercent = 100;

}  // namespace lantu
