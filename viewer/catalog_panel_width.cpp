#include "viewer/catalog_panel_width.h"

namespace lantu {

using enum Control;

void widenCatalogPanel(Controls& c, int clientWidth, int browserMargin) {
    c.setWidth(选择夹1, clientWidth - 2);
    const int tabWidth = c.width(选择夹1);
    c.setWidth(超文本浏览框2, tabWidth - browserMargin);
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

}  // namespace lantu
