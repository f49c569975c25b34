#pragma once

#include <deque>
#include <string>
#include <vector>

#include "viewer/player_zoom.h"
#include "viewer/ticker.h"
#include "viewer/view_events.h"
#include "viewer/viewer.h"

namespace lantu {

// The one map from what happened in the windows to the handler that answers it.
class Dispatch : public ViewEvents {
public:
    // The main window exists with all its controls: they take the designed
    // look at once.
    explicit Dispatch(Viewer& viewer);

    // The main window's creation handler, once the events are forwarded;
    // then the files named on the command line (as given there, relative to
    // the working folder or full) load as one drop would, before anything
    // else the user does.
    void start(const std::vector<std::string>& namedFiles = {});

    void windowEvent(WindowEvent event) override;
    void controlEvent(Control control, ControlEvent event, int keyCode = 0) override;
    void timerFired(Control timer) override;
    void shortcutPressed(Shortcut shortcut) override;
    void fullScreenEvent(FullScreenEvent event) override;
    void pageLoaded(Control browser) override;
    void filesDropped(const std::vector<std::string>& paths) override;
    void promptButtonPressed(PromptControl button) override;
    void announcementsArrived(std::vector<Text> list) override;

private:
    // A drop made during a wait is held, and handled once the handler that
    // waited has returned: never lost, never run inside another handler.
    void handleHeldDrops();

    Viewer& viewer_;
    AnnouncementTicker ticker_;
    PlayerZoom zoom_;
    std::deque<std::string> heldDrops_;  // each drop's text, in the order made
};

}  // namespace lantu
