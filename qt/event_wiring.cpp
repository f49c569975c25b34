/*
 * Wires the main window's resize and close to their handlers, then hands the furniture and lesson
 * controls to their own wiring functions.
 */
#include "qt/event_wiring.h"

#include "qt/furniture_wiring.h"
#include "qt/lesson_wiring.h"
#include "viewer/layout_main_window.h"
#include "viewer/main_window_events.h"

namespace lantu::qt {

void connectHandlers(QtViewer& qt) {
    MainWindowView& view = qt.view();
    Viewer& v = qt.viewer();

    // Each connection uses the view as its context object, so it is dropped when the view is
    // destroyed.
    QObject::connect(&view, &MainWindowView::resized, &view, [&v] { layoutMainWindow(v); });
    QObject::connect(&view, &MainWindowView::closing, &view, [&v] { OnMainWindowDestroyed(v); });
    connectFurniture(qt);
    connectLessonHandlers(qt);
}

}  // namespace lantu::qt
