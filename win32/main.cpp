#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include "base/command_line.h"
#include "catalog/catalog_tree.h"
#include "viewer/command_line.h"
#include "viewer/exit_cleanup.h"
#include "viewer/learning.h"
#include "viewer/record_on_disk.h"
#include "win32/learning_view.h"
#include "win32/win32_viewer.h"
#include "win32/window_keys.h"

namespace {

int runMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (lantu::win32::takeBeforeDispatch(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace lantu;
    const CommandLine line = readCommandLine(commandLineArguments(__argc, __argv));
    if (line.request != CommandLine::Request::RunViewer) {
        return answerWithoutWindow(line);
    }
    OleInitialize(nullptr);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES |
                                                                          ICC_TAB_CLASSES |
                                                                          ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    static SharedState state;
    registerExitCleanup(state);

    CatalogTree catalogTree;
    CatalogTree resultsTree;
    win32::Win32Viewer viewer(state, catalogTree, resultsTree);
    RecordOnDisk record;
    win32::Win32LearningView learningView(viewer);
    Learning learning(state, record, learningView);
    learning.start();
    learningView.forwardTo(viewer.dispatch());
    viewer.forwardEventsTo(viewer.dispatch());
    viewer.dispatch().start(line.files);
    return runMessageLoop();
}
