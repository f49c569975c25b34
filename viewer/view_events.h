#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "viewer/control.h"
#include "viewer/keyboard_design.h"
#include "viewer/learning_ports.h"
#include "viewer/prompt_addition.h"
#include "viewer/prompt_design.h"

namespace lantu {

enum class WindowEvent { Resized, Moved, CloseRequested };

// What a view reports of its windows, raw: which control, which event, which
// timer, which files, which prompt button. The view decides nothing; the
// dispatch behind this interface decides which handler answers.
class ViewEvents {
public:
    virtual ~ViewEvents() = default;
    virtual void windowEvent(WindowEvent event) = 0;
    // `keyCode` is a Windows virtual-key code, for KeyPressed only.
    virtual void controlEvent(Control control, ControlEvent event, int keyCode = 0) = 0;
    virtual void timerFired(Control timer) = 0;
    // One of the main window's shortcut keys, wherever the focus was.
    virtual void shortcutPressed(Shortcut shortcut) = 0;
    // Files dropped on the main window (or named on the command line), UTF-8.
    virtual void filesDropped(const std::vector<std::string>& paths) = 0;
    virtual void promptButtonPressed(PromptControl button) = 0;
    // The announcement list fetched in the background has come.
    virtual void announcementsArrived(std::vector<Text> list) = 0;
    // A button of the prompt's strip for the lesson to continue.
    virtual void promptAdditionPressed(PromptAddition) {}
    // The lesson page's video, read about every second while its page shows.
    virtual void videoReported(const VideoState&) {}
};

}  // namespace lantu
