#pragma once

#include <string>

#include "base/bytes.h"
#include "catalog/catalog_tree.h"

namespace lantu::tool {

// The content of a catalog file; throws ToolError when the file does not
// decode as a catalog.
Bytes readCatalogContent(const std::string& path);

// Loads content as the viewer does, warning on standard error about any bytes
// the viewer would leave unread. The tree adopts the content.
void loadContent(CatalogTree& tree, Bytes content, const std::string& source);

// Refuses content that the viewer would show as an empty catalog.
void requireItems(const Bytes& content, const std::string& source);

}  // namespace lantu::tool
