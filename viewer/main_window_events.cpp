/*
 * Handles the main window's lifetime. On creation it suppresses both browsers' context menus,
 * applies the flat look, selects tab 2, runs the start-up sequence and only then asks for
 * announcements. Their arrival may start the ticker, and destruction ends the process.
 */
#include "viewer/main_window_events.h"

#include <utility>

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

void OnAnnouncementsArrived(Viewer& viewer, std::vector<Text> list) {
    viewer.state.announcementList = std::move(list);
    if (viewer.state.announcementList.size() >= 2) {
        viewer.controls.setTimerPeriod(Control::时钟_滚动公告, kTickerPeriod);
    }
}

void OnMainWindowDestroyed(Viewer&) {
    endProcess();
}

}  // namespace lantu
