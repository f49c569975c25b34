#pragma once

#include <string_view>

#include "base/bytes.h"
#include "texts/builtin_text.h"
#include "viewer/viewer.h"

// The ways a catalog reaches 树型框1: the open dialog, a dropped file and the
// recommendation prompt. Paths and the dropped text are as the platform gives
// them (UTF-8 here).
namespace lantu {

void OnOpenCatalogClicked(Viewer& v);
void OnCatalogFileDropped(Viewer& v, std::string_view text);
void loadCatalogFile(Viewer& v, std::string_view path);

// `address` is the button's built-in address, loaded at the moment of the click.
void OnLoadRecommendedClicked(Viewer& v, const BuiltinText& address);
void loadFetchedCatalog(Viewer& v, Bytes bytes);
void OnNotNowClicked(Viewer& v);

}  // namespace lantu
