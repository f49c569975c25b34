#include "viewer/full_screen.h"

namespace lantu {

void OnPageFullScreenRequested(Viewer& v, bool fullScreen) {
    if (fullScreen == v.fullScreen.active()) {
        return;
    }
    if (fullScreen) {
        v.fullScreen.enter();
    } else {
        v.fullScreen.leave();
    }
}

void leaveFullScreen(Viewer& v) {
    if (!v.fullScreen.active()) {
        return;
    }
    v.fullScreen.leave();
    v.fullScreen.endPageFullScreen();
}

}  // namespace lantu
