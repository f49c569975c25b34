#pragma once

#include "viewer/viewer.h"
#include "viewer/zoom_steps.h"

namespace lantu {

// The player's page larger or smaller, in the steps desktop browsers use.
// The level is the viewer's, for the rest of the run: every page the player
// shows takes it, whatever the engine would start that page at.
class PlayerZoom {
public:
    void zoomIn(Viewer& v);
    void zoomOut(Viewer& v);
    void actualSize(Viewer& v);
    // A page has come into the player.
    void OnPlayerPageLoaded(Viewer& v) const;

    int percent() const { return percent_; }

private:
    void apply(Viewer& v, int percent);

    int percent_ = kActualSizePercent;
};

}  // namespace lantu
