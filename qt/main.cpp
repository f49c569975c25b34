/*
 * Starts the viewer: a command line asking for something else is answered without a window, and a
 * missing display ends with status 1. Otherwise the toolkit, the shared state, both catalog trees
 * and the viewer are built, events are routed to the dispatch, and it starts on the named files
 * before the event loop runs.
 */
#include <cstdio>
#include <optional>

#include <QApplication>
#include <QStandardPaths>

#include "base/command_line.h"
#include "catalog/catalog_tree.h"
#include "qt/application_identity.h"
#include "qt/application_setup.h"
#include "qt/display.h"
#include "qt/named_files.h"
#include "qt/qt_viewer.h"
#include "viewer/command_line.h"
#include "viewer/exit_cleanup.h"

int main(int argc, char** argv) {
    using namespace lantu;
    const CommandLine line = readCommandLine(commandLineArguments(argc, argv));
    if (line.request != CommandLine::Request::RunViewer) {
        return answerWithoutWindow(line);
    }
    if (!qt::displayAvailable()) {
        std::fputs(
            "lantu: no display to show the viewer on (neither DISPLAY nor WAYLAND_DISPLAY "
            "is set); start it in a desktop session or under xvfb-run\n",
            stderr);
        return 1;
    }
    qt::prepareToolkit();
    // Qt is given no argument: the command line is the viewer's alone.
    int toolkitArgc = 1;
    // The opening object lives only while QApplication is being constructed: built in place here,
    // reset just after.
    std::optional<qt::DisplayOpening> opening(std::in_place);
    // With a count of 1, Qt reads only argv[0], the program name.
    QApplication app(toolkitArgc, argv);
    opening.reset();
    qt::prepareApplication();
    qt::identifyApplication();

    // Static storage keeps the state alive after main returns, beyond the objects built below.
    static SharedState state;
    registerExitCleanup(state);

    CatalogTree catalogTree;
    CatalogTree resultsTree;
    qt::QtViewer viewer(state, catalogTree, resultsTree,
                        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    viewer.forwardEventsTo(viewer.dispatch());
    viewer.dispatch().start(line.files);
    qt::logNamedFilesOpened(viewer, line.files);
    return app.exec();
}
