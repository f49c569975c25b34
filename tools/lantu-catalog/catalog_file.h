#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "catalog/catalog_tree.h"

namespace lantu::tool {

// The content of a catalog file; throws ToolError when the file does not
// decode as a catalog.
Bytes readCatalogContent(const std::string& path);

// Loads content as the viewer does, warning on standard error about any bytes
// the viewer would leave unread.
void loadContent(CatalogTree& tree, std::string_view content, const std::string& source);

// Refuses content that the viewer would show as an empty catalog.
void requireItems(std::string_view content, const std::string& source);

}  // namespace lantu::tool
