#include <windows.h>

#include <commctrl.h>
#include <ole2.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "catalog/catalog_tree.h"
#include "viewer/catalog_loading.h"
#include "viewer/exit_cleanup.h"
#include "viewer/main_window_events.h"
#include "win32/browser_host.h"
#include "win32/event_wiring.h"
#include "win32/wide_text.h"
#include "win32/win32_viewer.h"

namespace {

// `lantu.exe CATALOG`, as the file association starts it: the catalog to open.
std::optional<std::string> catalogArgument() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::optional<std::string> catalog;
    if (arguments != nullptr && count >= 2) {
        catalog = lantu::win32::narrow(arguments[1]);
    }
    LocalFree(arguments);
    return catalog;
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
