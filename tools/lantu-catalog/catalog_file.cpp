#include "tools/lantu-catalog/catalog_file.h"

#include <iostream>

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

void loadContent(CatalogTree& tree, std::string_view content, const std::string& source) {
    tree.setContent(content);
    std::size_t read = tree.recordStart(tree.itemCount());
    if (read < content.size()) {
        std::cerr << "lantu-catalog: warning: " << source << ": the viewer reads " << read << " of "
                  << content.size() << " content bytes (" << tree.itemCount()
                  << " items) and ignores the rest: an incomplete record, or a record "
                  << "shallower than the first one\n";
    }
}

void requireItems(std::string_view content, const std::string& source) {
    CatalogTree tree;
    tree.setContent(content);
    if (tree.itemCount() == 0) {
        throw ToolError(source + ": the catalog has no items; an empty catalog cannot be told " +
                        "from a damaged file");
    }
}

}  // namespace lantu::tool
