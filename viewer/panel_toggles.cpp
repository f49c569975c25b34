/*
 * Flips the catalog panel and the download area, each by reading its state from its button's
 * caption and then setting geometry, visibility and the new caption. Hiding the catalog disables
 * the download-area button, and expanding the download area disables the catalog button, so one
 * layout change is undone before the other can be made.
 */
#include "viewer/panel_toggles.h"

#include "viewer/badge_placement.h"
#include "viewer/catalog_panel_width.h"
#include "viewer/panel_state.h"

namespace lantu {
namespace {

using enum Control;

// The download area toggled wide keeps this margin to the tab's edge.
constexpr int kToggledBrowserMargin = 3;

void setCatalogState(Viewer& viewer, CatalogState state) {
    Controls& c = viewer.controls;
    const bool shown = state == CatalogState::Shown;
    const PlayerColumn column = playerColumn(state, viewer.window.clientWidth());
    c.setLeft(超文本浏览框1, column.playerLeft);
    c.setWidth(超文本浏览框1, column.playerWidth);
    positionBadge(viewer, state);
    c.setVisible(选择夹1, shown);
    c.setLeft(标签_当前位置, column.breadcrumbLeft);
    c.setCaption(按钮_隐藏目录, captionOf(state));
    c.setDisabled(按钮_展开下载框, !shown);
}

}  // namespace

void toggleCatalogPanel(Viewer& viewer) {
    // An unreadable caption is not Shown, so the toggle then shows the panel.
    setCatalogState(viewer, currentCatalogState(viewer.controls) == CatalogState::Shown
                                ? CatalogState::Hidden
                                : CatalogState::Shown);
}

void toggleDownloadArea(Viewer& viewer) {
    Controls& c = viewer.controls;
    // An unreadable caption takes the else branch and narrows the panel back.
    if (currentDownloadAreaState(c) == DownloadAreaState::Collapsed) {
        widenCatalogPanel(c, viewer.window.clientWidth(), kToggledBrowserMargin);
        c.setVisible(超文本浏览框1, false);
        c.setDisabled(按钮_隐藏目录, true);
        c.setCaption(按钮_展开下载框, captionOf(DownloadAreaState::Expanded));
    } else {
        narrowCatalogPanel(c);
        c.setDisabled(按钮_隐藏目录, false);
        c.setVisible(超文本浏览框1, true);
        c.setCaption(按钮_展开下载框, captionOf(DownloadAreaState::Collapsed));
    }
}

void OnCatalogTabChanged(Viewer& viewer) {
    viewer.browsers.refresh(超文本浏览框2);
}

}  // namespace lantu
