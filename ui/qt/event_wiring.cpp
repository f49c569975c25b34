/*
 * Connects the main window's signals to the shared handlers: a resize re-lays the window and
 * closing runs OnMainWindowDestroyed. The lambdas capture the Viewer by reference and use the view
 * as context, so the connections end with the view; furniture and lesson handlers are connected by
 * their own functions.
 */
#include "ui/qt/event_wiring.h"

#include "shell/main_window_events.h"
#include "ui/layout_main_window.h"
#include "ui/qt/furniture_wiring.h"
#include "ui/qt/lesson_wiring.h"

namespace lantu::qt {

void connectHandlers(QtViewer& qt) {
    MainWindowView& view = qt.view();
    Viewer& v = qt.viewer();

    QObject::connect(&view, &MainWindowView::resized, &view, [&v] { layoutMainWindow(v); });
    QObject::connect(&view, &MainWindowView::closing, &view, [&v] { OnMainWindowDestroyed(v); });
    connectFurniture(qt);
    connectLessonHandlers(qt);
}

}  // namespace lantu::qt
