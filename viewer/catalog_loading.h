#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "texts/builtin_text.h"
#include "viewer/viewer.h"

// The ways a catalog reaches 树型框1: the open dialog, a dropped file and the
// recommendation prompt. Paths and the dropped text are as the platform gives
// them (UTF-8 here).
namespace lantu {

void OnOpenCatalogClicked(Viewer& v);
void OnCatalogFileDropped(Viewer& v, std::string_view text);
// What the drop object hands over for `paths`: one path alone, or several
// each followed by a carriage return and line feed.
std::string dropText(const std::vector<std::string>& paths);
void loadCatalogFile(Viewer& v, std::string_view path);

// `address` is the button's built-in address, loaded at the moment of the click.
void OnLoadRecommendedClicked(Viewer& v, const BuiltinText& address);
void loadFetchedCatalog(Viewer& v, Bytes bytes);
void OnNotNowClicked(Viewer& v);

}  // namespace lantu
