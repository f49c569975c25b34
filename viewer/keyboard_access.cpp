#include "viewer/keyboard_access.h"

#include "viewer/catalog_search_handlers.h"
#include "viewer/panel_state.h"
#include "viewer/panel_toggles.h"
#include "viewer/play_request.h"

namespace lantu {
namespace {

constexpr int kSearchPage = 1;

}  // namespace

void OnCatalogTreeKeyPressed(Viewer& v, int keyCode) {
    if (keyCode != kEnterKeyCode) {
        return;
    }
    if (v.catalogTree.itemHasChildren(v.catalogTree.currentItem())) {
        v.controls.toggleCurrentItem(Control::树型框1);
    }
    playSelectedItem(v);
}

void OnResultKeyPressed(Viewer& v, int keyCode) {
    if (keyCode == kEnterKeyCode) {
        OnResultDoubleClicked(v);
    }
}

void focusSearchBox(Viewer& v) {
    if (currentCatalogState(v.controls) == CatalogState::Hidden) {
        toggleCatalogPanel(v);
    }
    if (v.controls.currentTab() != kSearchPage) {
        v.controls.setCurrentTab(kSearchPage);
    }
    v.controls.setFocus(Control::编辑框_查找内容);
}

}  // namespace lantu
