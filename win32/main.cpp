#include <windows.h>

#include <commctrl.h>
#include <ole2.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "catalog/catalog_tree.h"
#include "viewer/catalog_loading.h"
#include "viewer/exit_cleanup.h"
#include "viewer/main_window_events.h"
#include "win32/browser_host.h"
#include "win32/event_wiring.h"
#include "win32/win32_viewer.h"

namespace {

// `lantu.exe CATALOG`, as the file association starts it: the catalog to open.
std::optional<std::string> catalogArgument() {
    const std::vector<std::string> arguments = lantu::commandLineArguments(__argc, __argv);
    return arguments.empty() ? std::nullopt : std::optional<std::string>(arguments.front());
}

int runMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (lantu::win32::BrowserHost::translateAccelerator(message)) {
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
    win32::connectHandlers(viewer);
    OnMainWindowCreated(viewer.viewer());
    // A catalog given to the program opens once start-up has run, as if dropped.
    if (const auto catalog = catalogArgument()) {
        OnCatalogFileDropped(viewer.viewer(), *catalog);
    }
    return runMessageLoop();
}
