#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "qt/downloads.h"
#include "qt/full_screen.h"
#include "qt/main_window.h"
#include "qt/network_adapter.h"
#include "qt/qt_badge_window.h"
#include "qt/qt_browsers.h"
#include "qt/qt_controls.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_main_window.h"
#include "qt/qt_pointer.h"
#include "qt/qt_system.h"
#include "qt/qt_window_tree.h"
#include "qt/recommendation_prompt.h"
#include "qt/web_engine_start.h"
#include "viewer/dispatch.h"
#include "viewer/shared_state.h"
#include "viewer/viewer.h"

namespace lantu::qt {

// The main window and the Qt implementation of every port, put together into
// the Viewer that the handlers take, and the dispatch its events go to.
class QtViewer {
public:
    QtViewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree,
             const QString& downloadFolder);
    QtViewer(const QtViewer&) = delete;
    QtViewer& operator=(const QtViewer&) = delete;

    MainWindowView& view() { return view_; }
    Viewer& viewer() { return viewer_; }
    Dispatch& dispatch() { return dispatch_; }
    // The windows report every event of theirs to `events`, and no longer to
    // those given before.
    void forwardEventsTo(ViewEvents& events);
    QtBadgeWindow& badge() { return badge_; }
    QtRecommendationPrompt& prompt() { return prompt_; }
    Downloads& downloads() { return downloads_; }
    NetworkAdapter& network() { return network_; }
    FullScreenPlayer& fullScreen() { return fullScreen_; }
    // The start-up starts the web engine in its pause; a page driven before
    // or without it needs it started.
    void startWebEngine() { engine_.start(); }

private:
    MainWindowView view_;
    WebEngineStart engine_;
    QtControls controls_{view_};
    QtMainWindow window_{view_};
    QtBrowsers browsers_{view_, engine_};
    QtDialogs dialogs_{&view_};
    QtDesktopShell shell_;
    QtClock clock_;
    QtPointer pointer_;
    QtScreen screen_;
    QtBadgeWindow badge_{view_};
    QtRecommendationPrompt prompt_{&view_};
    NetworkAdapter network_{clock_};
    QtWindowTree windowTree_;
    Downloads downloads_;
    FullScreenPlayer fullScreen_{view_.browser(Control::超文本浏览框1)};
    Viewer viewer_;
    Dispatch dispatch_{viewer_};
    // The context of the reports, gone first: while the members and the
    // widgets go, nothing reports into a dispatch that is already gone.
    std::unique_ptr<QObject> forwarding_;
};

}  // namespace lantu::qt
