#include <cstdio>
#include <optional>
#include <span>

#include <QApplication>
#include <QStandardPaths>

#include "catalog/catalog_tree.h"
#include "qt/application_identity.h"
#include "qt/command_line.h"
#include "qt/display.h"
#include "qt/event_wiring.h"
#include "qt/look.h"
#include "qt/named_files.h"
#include "qt/qt_viewer.h"
#include "qt/renderer_processes.h"
#include "viewer/exit_cleanup.h"
#include "viewer/main_window_events.h"

int main(int argc, char** argv) {
    using namespace lantu;
    const qt::CommandLine line = qt::readCommandLine(
        std::span<char* const>(argv, static_cast<std::size_t>(argc)).subspan(1));
    if (line.request != qt::CommandLine::Request::RunViewer) {
        return qt::answerWithoutDisplay(line);
    }
    if (!qt::displayAvailable()) {
        std::fputs(
            "lantu: no display to show the viewer on (neither DISPLAY nor WAYLAND_DISPLAY "
            "is set); start it in a desktop session or under xvfb-run\n",
            stderr);
        return 1;
    }
    qt::allowBrowserEngineAsRoot();
    qt::shareOneRendererProcess();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt is given no argument: the command line is the viewer's alone.
    int toolkitArgc = 1;
    std::optional<qt::DisplayOpening> opening(std::in_place);
    QApplication app(toolkitArgc, argv);
    opening.reset();
    qt::identifyApplication();
    qt::applyViewerFont();

    static SharedState state;
    registerExitCleanup(state);

    CatalogTree catalogTree;
    CatalogTree resultsTree;
    qt::QtViewer viewer(state, catalogTree, resultsTree,
                        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    qt::connectHandlers(viewer);
    OnMainWindowCreated(viewer.viewer());
    qt::openNamedFilesAsDropped(viewer, line.files);
    return app.exec();
}
