#include "catalog/catalog_envelope.h"
#include "catalog/catalog_tree.h"
#include "tools/lantu-catalog/catalog_file.h"
#include "tools/lantu-catalog/commands.h"
#include "tools/lantu-catalog/files.h"

namespace lantu::tool {

int decode(const Arguments& args) {
    Bytes content = readCatalogContent(args[0]);
    CatalogTree tree;
    loadContent(tree, content, args[0]);
    writeFile(args[1], content);
    return 0;
}

int encode(const Arguments& args) {
    Bytes content = readFile(args[0]);
    requireItems(content, args[0]);
    CatalogTree tree;
    loadContent(tree, content, args[0]);
    writeFile(args[1], encodeCatalog(content));
    return 0;
}

}  // namespace lantu::tool
