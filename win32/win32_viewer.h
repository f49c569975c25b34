#pragma once

#include "viewer/dispatch.h"
#include "viewer/shared_state.h"
#include "viewer/viewer.h"
#include "win32/badge_window.h"
#include "win32/main_window.h"
#include "win32/network_adapter.h"
#include "win32/recommendation_prompt.h"
#include "win32/win32_browsers.h"
#include "win32/win32_controls.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_main_window.h"
#include "win32/win32_pointer.h"
#include "win32/win32_system.h"
#include "win32/window_tree.h"

namespace lantu::win32 {

// The main window and the Win32 implementation of every port, put together
// into the Viewer that the handlers take, and the dispatch its events go to.
class Win32Viewer {
public:
    Win32Viewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree);
    Win32Viewer(const Win32Viewer&) = delete;
    Win32Viewer& operator=(const Win32Viewer&) = delete;

    MainWindowView& view() { return view_; }
    Viewer& viewer() { return viewer_; }
    Dispatch& dispatch() { return dispatch_; }
    // The windows report every event of theirs to `events`.
    void forwardEventsTo(ViewEvents& events);
    Win32BadgeWindow& badge() { return badge_; }
    Win32RecommendationPrompt& prompt() { return prompt_; }
    FullScreenPlayer& fullScreen() { return view_.fullScreen(); }

private:
    MainWindowView view_;
    Win32Controls controls_{view_};
    Win32MainWindow window_{view_};
    Win32Browsers browsers_{view_};
    Win32Dialogs dialogs_{view_};
    Win32DesktopShell shell_;
    Win32Clock clock_;
    Win32Pointer pointer_{view_};
    Win32Screen screen_{view_};
    Win32BadgeWindow badge_{view_};
    Win32RecommendationPrompt prompt_{view_.handle()};
    NetworkAdapter network_{clock_, view_.handle()};
    Win32WindowTree windowTree_;
    Viewer viewer_;
    Dispatch dispatch_{viewer_};
};

}  // namespace lantu::win32
