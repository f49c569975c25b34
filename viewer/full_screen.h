#pragma once

#include "viewer/viewer.h"

// The player over the whole screen, for a page that shows an element full
// screen (a video's full-screen button), and back.
namespace lantu {

// The page asks to show its element full screen, or to stop.
void OnPageFullScreenRequested(Viewer& v, bool fullScreen);

// The user ends full screen (Esc, F11, closing the covering window): the
// player is home at once and the page is told after, so a page that does not
// answer (its renderer hung) keeps nobody away from the window.
void leaveFullScreen(Viewer& v);

}  // namespace lantu
