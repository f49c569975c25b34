#include "viewer/panel_toggles.h"

#include "viewer/badge_placement.h"
#include "viewer/catalog_panel_width.h"

namespace lantu {

using enum Control;

void toggleCatalogPanel(Viewer& viewer) {
    Controls& c = viewer.controls;
    const int cw = viewer.window.clientWidth();
    if (c.caption(按钮_隐藏目录) == "隐藏目录") {
        c.setLeft(超文本浏览框1, 2);
        c.setWidth(超文本浏览框1, cw + 12);
        positionBadge(viewer, CatalogState::Hidden);
        c.setVisible(选择夹1, false);
        c.setLeft(标签_当前位置, 4);
        c.setCaption(按钮_隐藏目录, "显示目录");
        c.setDisabled(按钮_展开下载框, true);
    } else {
        c.setLeft(超文本浏览框1, 233);
        c.setWidth(超文本浏览框1, cw - 219);
        positionBadge(viewer, CatalogState::Shown);
        c.setVisible(选择夹1, true);
        c.setLeft(标签_当前位置, 240);
        c.setCaption(按钮_隐藏目录, "隐藏目录");
        c.setDisabled(按钮_展开下载框, false);
    }
}

void toggleDownloadArea(Viewer& viewer) {
    Controls& c = viewer.controls;
    if (c.caption(按钮_展开下载框) == "展开目录") {
        widenCatalogPanel(c, viewer.window.clientWidth(), 3);
        c.setVisible(超文本浏览框1, false);
        c.setDisabled(按钮_隐藏目录, true);
        c.setCaption(按钮_展开下载框, "收起目录");
    } else {
        narrowCatalogPanel(c);
        c.setDisabled(按钮_隐藏目录, false);
        c.setVisible(超文本浏览框1, true);
        c.setCaption(按钮_展开下载框, "展开目录");
    }
}

void OnCatalogTabChanged(Viewer& viewer) {
    viewer.browsers.refresh(超文本浏览框2);
}

}  // namespace lantu
