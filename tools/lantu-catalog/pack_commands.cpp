#include "catalog/catalog_envelope.h"
#include "tools/lantu-catalog/catalog_file.h"
#include "tools/lantu-catalog/commands.h"
#include "tools/lantu-catalog/files.h"
#include "tools/lantu-catalog/tool_error.h"
#include "tools/lantu-catalog/tree_json.h"

namespace lantu::tool {

int pack(const Arguments& args) {
    const std::string& treePath = args[0];
    Bytes content;
    try {
        content = contentFromJson(readFile(treePath));
    } catch (const ToolError& e) {
        throw ToolError(treePath + ": " + e.what());
    }
    requireItems(content, treePath);
    writeFile(args[1], encodeCatalog(content));
    return 0;
}

int unpack(const Arguments& args) {
    CatalogTree tree;
    loadContent(tree, readCatalogContent(args[0]), args[0]);
    printTreeJson(tree);
    return 0;
}

}  // namespace lantu::tool
