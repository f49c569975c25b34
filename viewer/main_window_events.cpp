#include "viewer/main_window_events.h"

#include "viewer/context_menu.h"
#include "viewer/exit_cleanup.h"
#include "viewer/start_up_sequence.h"

namespace lantu {
namespace {

constexpr int kDownloadAreaTab = 2;

}  // namespace

void OnMainWindowCreated(Viewer& viewer) {
    suppressContextMenu(viewer, Control::超文本浏览框2);
    suppressContextMenu(viewer, Control::超文本浏览框1);
    viewer.window.applyFlatLook();
    viewer.controls.setCurrentTab(kDownloadAreaTab);
    runStartUpSequence(viewer);
    viewer.network.requestAnnouncements();
}

void OnMainWindowDestroyed(Viewer&) {
    endProcess();
}

}  // namespace lantu
