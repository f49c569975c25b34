#pragma once

#include <ostream>
#include <string_view>

#include "base/bytes.h"
#include "catalog/catalog_tree.h"

namespace lantu::tool {

// The JSON tree of `lantu-catalog pack` and `unpack`:
// {"items": [{"text", "image", "selectedImage", "value", "bold", "expanded",
//             "stateImage", "children": [...]}]}
// Both directions walk the tree without recursion, so that any nesting a
// catalog can carry gets through.

// Writes every item of the tree, streaming.
void writeTreeJson(std::ostream& out, const CatalogTree& tree);

// The same on standard output; throws ToolError when it cannot be written.
void printTreeJson(const CatalogTree& tree);

// Catalog content of a JSON tree, written as a tree writes it (depth 1 at the
// top); throws ToolError naming the first field that cannot be written. Reads
// the text as it goes, holding no more than the items' fields and texts.
Bytes contentFromJson(std::string_view jsonText);

}  // namespace lantu::tool
