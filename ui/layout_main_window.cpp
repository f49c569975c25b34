/*
 * Re-lays the main window to its client size after placing the badge. Heights follow the client
 * height by fixed margins, and widths depend on two button captions, which stand for whether the
 * catalog is shown and whether the download area is collapsed.
 */
#include "ui/layout_main_window.h"

#include "ui/badge_placement.h"

namespace lantu {
namespace {

using enum Control;

constexpr std::string_view kCatalogShown = "隐藏目录";
constexpr std::string_view kDownloadAreaCollapsed = "展开目录";

void widenCatalogPanel(Controls& c, int cw) {
    // Inner widths derive from the width the tab control actually took; with cw 800 it gets 798,
    // the trees 794, the search box 749 and the search button's left 753.
    c.setWidth(选择夹1, cw - 2);
    const int tabWidth = c.width(选择夹1);
    c.setWidth(超文本浏览框2, tabWidth - 2);
    c.setWidth(树型框1, tabWidth - 4);
    c.setWidth(树型框2, tabWidth - 4);
    c.setWidth(编辑框_查找内容, tabWidth - 49);
    c.setLeft(按钮_查找, c.width(编辑框_查找内容) + 4);
}

void narrowCatalogPanel(Controls& c) {
    c.setWidth(选择夹1, 234);
    c.setWidth(超文本浏览框2, 231);
    c.setWidth(树型框1, 231);
    c.setWidth(树型框2, 231);
    c.setWidth(编辑框_查找内容, 184);
    c.setLeft(按钮_查找, 188);
}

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

    // With cw 1000 the browser is 781 wide when the caption is kCatalogShown, otherwise 1012.
    c.setWidth(超文本浏览框1, c.caption(按钮_隐藏目录) == kCatalogShown ? cw - 219 : cw + 12);

    if (c.caption(按钮_展开下载框) != kDownloadAreaCollapsed) {
        widenCatalogPanel(c, cw);
    } else {
        narrowCatalogPanel(c);
    }

    // The location label follows the browser's width as just set.
    c.setWidth(标签_当前位置, c.width(超文本浏览框1));
}

}  // namespace lantu
