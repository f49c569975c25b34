/*
 * Owns the main window view and the Qt object behind each port, and builds from them the Viewer
 * the handlers take. Members are constructed in declaration order, so view_ exists before the
 * ports given a reference to it, clock_ before network_, and viewer_ comes last. Copying is
 * deleted, as members hold references and pointers to view_.
 */
#pragma once

#include <QString>

#include "shell/shared_state.h"
#include "ui/qt/downloads.h"
#include "ui/qt/main_window.h"
#include "ui/qt/network_adapter.h"
#include "ui/qt/qt_badge_window.h"
#include "ui/qt/qt_browsers.h"
#include "ui/qt/qt_controls.h"
#include "ui/qt/qt_dialogs.h"
#include "ui/qt/qt_main_window.h"
#include "ui/qt/qt_pointer.h"
#include "ui/qt/qt_system.h"
#include "ui/qt/qt_window_tree.h"
#include "ui/qt/recommendation_prompt.h"
#include "ui/viewer.h"

namespace lantu::qt {

// The main window and the Qt implementation of every port, put together into
// the Viewer that the handlers take.
class QtViewer {
public:
    QtViewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree,
             const QString& downloadFolder);
    QtViewer(const QtViewer&) = delete;
    QtViewer& operator=(const QtViewer&) = delete;

    MainWindowView& view() { return view_; }
    Viewer& viewer() { return viewer_; }
    QtBadgeWindow& badge() { return badge_; }
    QtRecommendationPrompt& prompt() { return prompt_; }
    Downloads& downloads() { return downloads_; }

private:
    MainWindowView view_;
    QtControls controls_{view_};
    QtMainWindow window_{view_};
    QtBrowsers browsers_{view_};
    QtDialogs dialogs_;
    QtDesktopShell shell_;
    QtClock clock_;
    QtPointer pointer_;
    QtScreen screen_;
    QtBadgeWindow badge_{view_};
    QtRecommendationPrompt prompt_{&view_};
    // Takes clock_, which is declared above it and so is constructed first.
    NetworkAdapter network_{clock_};
    QtWindowTree windowTree_;
    Downloads downloads_;
    Viewer viewer_;
};

}  // namespace lantu::qt
