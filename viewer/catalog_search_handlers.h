#pragma once

#include <string_view>

#include "viewer/keyboard_design.h"
#include "viewer/viewer.h"

// The search page of 选择夹1: the search box, its button and the results tree
// 树型框2, whose item i belongs to element i of searchResultItems.
namespace lantu {

// `textUtf8` is the search box's text as typed.
void searchCatalog(Viewer& v, std::string_view textUtf8);

void OnSearchClicked(Viewer& v);

// A key pressed in the search box, by its key code; Enter searches.
void OnSearchKeyPressed(Viewer& v, int keyCode);

// A result without its element (nothing selected) selects and plays nothing.
void OnResultSelected(Viewer& v);
void OnResultDoubleClicked(Viewer& v);

}  // namespace lantu
