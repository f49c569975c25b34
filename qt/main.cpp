#include <cstdio>
#include <optional>

#include <QApplication>
#include <QStandardPaths>

#include "catalog/catalog_tree.h"
#include "qt/display.h"
#include "qt/event_wiring.h"
#include "qt/look.h"
#include "qt/qt_viewer.h"
#include "viewer/exit_cleanup.h"
#include "viewer/main_window_events.h"

int main(int, char** argv) {
    using namespace lantu;
    if (!qt::displayAvailable()) {
        std::fputs(
            "lantu: no display to show the viewer on (neither DISPLAY nor WAYLAND_DISPLAY "
            "is set); start it in a desktop session or under xvfb-run\n",
            stderr);
        return 1;
    }
    qt::allowBrowserEngineAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The viewer reads no command line, Qt's own options included.
    int argc = 1;
    std::optional<qt::DisplayOpening> opening(std::in_place);
    QApplication app(argc, argv);
    opening.reset();
    qt::applyViewerFont();

    static SharedState state;
    registerExitCleanup(state);

    CatalogTree catalogTree;
    CatalogTree resultsTree;
    qt::QtViewer viewer(state, catalogTree, resultsTree,
                        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    qt::connectHandlers(viewer);
    OnMainWindowCreated(viewer.viewer());
    return app.exec();
}
