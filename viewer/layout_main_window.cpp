#include "viewer/layout_main_window.h"

#include "viewer/badge_placement.h"
#include "viewer/catalog_panel_width.h"

namespace lantu {
namespace {

using enum Control;

constexpr std::string_view kCatalogShown = "隐藏目录";
constexpr std::string_view kDownloadAreaCollapsed = "展开目录";

}  // namespace

void layoutMainWindow(Viewer& viewer) {
    Controls& c = viewer.controls;
    placeBadgeForCurrentState(viewer);

    const int cw = viewer.window.clientWidth();
    const int ch = viewer.window.clientHeight();
    c.setLeft(图片框_整体分组, cw - 303);

    c.setHeight(选择夹1, ch - 37);
    c.setHeight(树型框1, ch - 58);
    c.setHeight(树型框2, ch - 93);
    c.setHeight(超文本浏览框2, ch - 58);
    c.setHeight(超文本浏览框1, ch - 58);

    c.setWidth(超文本浏览框1, c.caption(按钮_隐藏目录) == kCatalogShown ? cw - 219 : cw + 12);

    if (c.caption(按钮_展开下载框) != kDownloadAreaCollapsed) {
        widenCatalogPanel(c, cw, 2);
    } else {
        narrowCatalogPanel(c);
    }

    c.setWidth(标签_当前位置, c.width(超文本浏览框1));
}

}  // namespace lantu
