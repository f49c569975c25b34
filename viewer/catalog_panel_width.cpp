#include "viewer/catalog_panel_width.h"

#include "viewer/control.h"

namespace lantu {
namespace {

using enum Control;

// The widened panel: the tab control to the client area's right edge less
// kTabsFromRight, its trees kTreeMargin inside it, the search box leaving
// kSearchBoxMargin for the search button kSearchButtonGap after it.
constexpr int kTabsFromRight = 2;
constexpr int kTreeMargin = 4;
constexpr int kSearchBoxMargin = 49;
constexpr int kSearchButtonGap = 4;

}  // namespace

void widenCatalogPanel(Controls& c, int clientWidth, int browserMargin) {
    c.setWidth(选择夹1, clientWidth - kTabsFromRight);
    const int tabWidth = c.width(选择夹1);
    c.setWidth(超文本浏览框2, tabWidth - browserMargin);
    c.setWidth(树型框1, tabWidth - kTreeMargin);
    c.setWidth(树型框2, tabWidth - kTreeMargin);
    c.setWidth(编辑框_查找内容, tabWidth - kSearchBoxMargin);
    c.setLeft(按钮_查找, c.width(编辑框_查找内容) + kSearchButtonGap);
}

void narrowCatalogPanel(Controls& c) {
    for (const Control control : {选择夹1, 超文本浏览框2, 树型框1, 树型框2, 编辑框_查找内容}) {
        c.setWidth(control, design(control).width);
    }
    c.setLeft(按钮_查找, design(按钮_查找).left);
}

PlayerColumn playerColumn(CatalogState state, int clientWidth) {
    if (state == CatalogState::Shown) {
        return {233, clientWidth - 219, 240};
    }
    return {2, clientWidth + 12, 4};
}

}  // namespace lantu
