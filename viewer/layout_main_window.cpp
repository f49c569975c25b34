#include "viewer/layout_main_window.h"

#include "viewer/badge_placement.h"
#include "viewer/catalog_panel_width.h"
#include "viewer/panel_state.h"

namespace lantu {
namespace {

using enum Control;

// Distances from the client area's right and bottom edges.
constexpr int kGroupFromRight = 303;    // the left edge of 图片框_整体分组
constexpr int kTabsFromBottom = 37;     // the foot of 选择夹1
constexpr int kPagesFromBottom = 58;    // the feet of 树型框1 and both browsers
constexpr int kResultsFromBottom = 93;  // the foot of 树型框2, below the search box

// A download area toggled wide, then resized, keeps this margin.
constexpr int kResizedBrowserMargin = 2;

}  // namespace

void layoutMainWindow(Viewer& viewer) {
    Controls& c = viewer.controls;
    placeBadgeForCurrentState(viewer);

    const int cw = viewer.window.clientWidth();
    const int ch = viewer.window.clientHeight();
    c.setLeft(图片框_整体分组, cw - kGroupFromRight);

    c.setHeight(选择夹1, ch - kTabsFromBottom);
    c.setHeight(树型框1, ch - kPagesFromBottom);
    c.setHeight(树型框2, ch - kResultsFromBottom);
    c.setHeight(超文本浏览框2, ch - kPagesFromBottom);
    c.setHeight(超文本浏览框1, ch - kPagesFromBottom);

    const CatalogState catalog = currentCatalogState(c).value_or(CatalogState::Hidden);
    c.setWidth(超文本浏览框1, playerColumn(catalog, cw).playerWidth);

    if (currentDownloadAreaState(c) != DownloadAreaState::Collapsed) {
        widenCatalogPanel(c, cw, kResizedBrowserMargin);
    } else {
        narrowCatalogPanel(c);
    }

    c.setWidth(标签_当前位置, c.width(超文本浏览框1));
}

}  // namespace lantu
