#include "viewer/dispatch.h"

#include <utility>

#include "viewer/badge_placement.h"
#include "viewer/catalog_loading.h"
#include "viewer/catalog_search_handlers.h"
#include "viewer/command_line.h"
#include "viewer/contact_links.h"
#include "viewer/designed_look.h"
#include "viewer/full_screen.h"
#include "viewer/keyboard_access.h"
#include "viewer/layout_main_window.h"
#include "viewer/main_window_events.h"
#include "viewer/panel_toggles.h"
#include "viewer/path_box_colour.h"
#include "viewer/play_request.h"

namespace lantu {

using enum Control;

Dispatch::Dispatch(Viewer& viewer) : viewer_(viewer) {
    applyDesignedLook(viewer_);
}

void Dispatch::start(const std::vector<std::string>& namedFiles) {
    OnMainWindowCreated(viewer_);
    handleHeldDrops();
    if (!namedFiles.empty()) {
        filesDropped(fullPaths(namedFiles));
    }
}

void Dispatch::windowEvent(WindowEvent event) {
    switch (event) {
        case WindowEvent::Resized:
            layoutMainWindow(viewer_);
            break;
        case WindowEvent::Moved:
            OnMainWindowMoved(viewer_);
            break;
        case WindowEvent::CloseRequested:
            OnMainWindowDestroyed(viewer_);
    }
    handleHeldDrops();
}

void Dispatch::controlEvent(Control control, ControlEvent event, int keyCode) {
    if (!design(control).events.has(event) ||
        (event == ControlEvent::KeyPressed && !reportsKey(control, keyCode))) {
        return;
    }
    switch (control) {
        case 按钮_隐藏目录:
            toggleCatalogPanel(viewer_);
            break;
        case 按钮_展开下载框:
            toggleDownloadArea(viewer_);
            break;
        case 按钮_打开文件:
            OnOpenCatalogClicked(viewer_);
            break;
        case 选择夹1:
            OnCatalogTabChanged(viewer_);
            break;
        case 树型框1:
            if (event == ControlEvent::KeyPressed) {
                OnCatalogTreeKeyPressed(viewer_, keyCode);
            } else {
                playSelectedItem(viewer_);
            }
            break;
        case 编辑框_查找内容:
            OnSearchKeyPressed(viewer_, keyCode);
            break;
        case 按钮_查找:
            OnSearchClicked(viewer_);
            break;
        case 树型框2:
            if (event == ControlEvent::SelectionMoved) {
                OnResultSelected(viewer_);
            } else if (event == ControlEvent::KeyPressed) {
                OnResultKeyPressed(viewer_, keyCode);
            } else {
                OnResultDoubleClicked(viewer_);
            }
            break;
        case 标签_滚动广告:
            ticker_.OnClicked(viewer_);
            break;
        case 图片框_旺旺:
            OnWangwangPictureReleased(viewer_);
            break;
        case 图片框_QQ:
            OnQQPictureReleased(viewer_);
            break;
        default:
            break;
    }
    handleHeldDrops();
}

void Dispatch::timerFired(Control timer) {
    if (timer == 时钟_文本变色) {
        OnPathBoxColourTick(viewer_);
    } else if (timer == 时钟_滚动公告) {
        ticker_.OnTick(viewer_);
    }
    handleHeldDrops();
}

void Dispatch::shortcutPressed(Shortcut shortcut) {
    switch (shortcut) {
        case Shortcut::FindInCatalog:
            focusSearchBox(viewer_);
            break;
        case Shortcut::ZoomIn:
            zoom_.zoomIn(viewer_);
            break;
        case Shortcut::ZoomOut:
            zoom_.zoomOut(viewer_);
            break;
        case Shortcut::ActualSize:
            zoom_.actualSize(viewer_);
            break;
        case Shortcut::LeaveFullScreen:
            leaveFullScreen(viewer_);
            break;
    }
    handleHeldDrops();
}

void Dispatch::fullScreenEvent(FullScreenEvent event) {
    switch (event) {
        case FullScreenEvent::PageAskedToEnter:
            OnPageFullScreenRequested(viewer_, true);
            break;
        case FullScreenEvent::PageAskedToLeave:
            OnPageFullScreenRequested(viewer_, false);
            break;
        case FullScreenEvent::WindowClosed:
            leaveFullScreen(viewer_);
            break;
    }
}

void Dispatch::pageLoaded(Control browser) {
    if (browser == 超文本浏览框1) {
        zoom_.OnPlayerPageLoaded(viewer_);
    }
}

void Dispatch::filesDropped(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return;
    }
    heldDrops_.push_back(dropText(paths));
    handleHeldDrops();
}

void Dispatch::promptButtonPressed(PromptControl button) {
    const PromptControlDesign& d = design(button);
    if (d.kind != ControlKind::Button) {
        return;
    }
    if (d.address != nullptr) {
        OnLoadRecommendedClicked(viewer_, d.address());
    } else {
        OnNotNowClicked(viewer_);
    }
    handleHeldDrops();
}

void Dispatch::announcementsArrived(std::vector<Text> list) {
    OnAnnouncementsArrived(viewer_, std::move(list));
}

// Runs from the end of every event a handler may wait in: the wait is over
// there unless the event came inside one (a timer during a wait).
void Dispatch::handleHeldDrops() {
    while (!heldDrops_.empty() && !viewer_.clock.waiting()) {
        const std::string text = std::move(heldDrops_.front());
        heldDrops_.pop_front();
        OnCatalogFileDropped(viewer_, text);
    }
}

}  // namespace lantu
