#include "tools/lantu-catalog/catalog_file.h"

#include <iostream>
#include <utility>

#include "catalog/catalog_envelope.h"
#include "tools/lantu-catalog/files.h"
#include "tools/lantu-catalog/tool_error.h"

namespace lantu::tool {

Bytes readCatalogContent(const std::string& path) {
    Bytes content = decodeCatalog(readFile(path));
    if (content.empty()) {
        throw ToolError(path + ": not a catalog file (it does not decipher under the built-in " +
                        "catalog password, or it is empty)");
    }
    return content;
}

void loadContent(CatalogTree& tree, Bytes content, const std::string& source) {
    const std::size_t size = content.size();
    tree.setContent(std::move(content));
    std::size_t read = tree.recordStart(tree.itemCount());
    if (read < size) {
        std::cerr << "lantu-catalog: warning: " << source << ": the viewer reads " << read << " of "
                  << size << " content bytes (" << tree.itemCount()
                  << " items) and ignores the rest: an incomplete record, or a record "
                  << "shallower than the first one\n";
    }
}

void requireItems(const Bytes& content, const std::string& source) {
    CatalogTree tree;
    tree.setContent(content);
    if (tree.itemCount() == 0) {
        throw ToolError(source + ": the catalog has no items; an empty catalog cannot be told " +
                        "from a damaged file");
    }
}

}  // namespace lantu::tool
