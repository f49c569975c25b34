#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "viewer/control.h"
#include "viewer/keyboard_design.h"
#include "viewer/prompt_design.h"

namespace lantu {

enum class WindowEvent { Resized, Moved, CloseRequested };

// The player's full screen as a view sees it happen: its page asks to show
// an element full screen or to stop, or the user closes the window that
// covers the screen (Alt+F4, the window manager's close).
enum class FullScreenEvent { PageAskedToEnter, PageAskedToLeave, WindowClosed };

// What a view reports of its windows, raw: which control, which event, which
// timer, which files, which prompt button. The view decides nothing; the
// dispatch behind this interface decides which handler answers.
class ViewEvents {
public:
    virtual ~ViewEvents() = default;
    virtual void windowEvent(WindowEvent event) = 0;
    // `keyCode` is a Windows virtual-key code, for KeyPressed only: one the
    // key table says the control reports.
    virtual void controlEvent(Control control, ControlEvent event, int keyCode = 0) = 0;
    virtual void timerFired(Control timer) = 0;
    // A shortcut of the key table, in a window where it acts, wherever the
    // focus was in it; or the wheel turned with Ctrl over the player.
    virtual void shortcutPressed(Shortcut shortcut) = 0;
    virtual void fullScreenEvent(FullScreenEvent event) = 0;
    // A browser has shown a page (loaded, or failed to), whatever asked for it.
    virtual void pageLoaded(Control browser) = 0;
    // Files dropped on the main window, UTF-8, by their full paths.
    virtual void filesDropped(const std::vector<std::string>& paths) = 0;
    virtual void promptButtonPressed(PromptControl button) = 0;
    // The announcement list fetched in the background has come.
    virtual void announcementsArrived(std::vector<Text> list) = 0;
};

}  // namespace lantu
