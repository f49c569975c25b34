#include <utility>

#include "catalog/catalog_envelope.h"
#include "catalog/catalog_tree.h"
#include "net/http.h"
#include "tools/lantu-catalog/catalog_file.h"
#include "tools/lantu-catalog/commands.h"
#include "tools/lantu-catalog/files.h"
#include "tools/lantu-catalog/tool_error.h"
#include "tools/lantu-catalog/tree_json.h"

namespace lantu::tool {

// What the viewer gets from a catalog address, fetched the way it fetches.
int fetch(const Arguments& args) {
    const std::string& address = args[0];
    if (args.size() == 3 && args[1] != "--save") {
        throw ToolError("usage: lantu-catalog fetch ADDRESS [--save FILE]");
    }
    Bytes body = httpGet(address);
    if (body.empty()) {
        throw ToolError(address +
                        ": nothing fetched (the address does not open, or its body is empty, "
                        "cut short, over 256 MiB or stalled)");
    }
    if (args.size() == 3) {
        writeFile(args[2], body);
    }
    const std::size_t fetched = body.size();
    Bytes content = decodeCatalog(std::move(body));
    if (content.empty()) {
        throw ToolError(address + ": fetched " + std::to_string(fetched) +
                        " bytes, but they are not a catalog (they do not decipher under the "
                        "built-in catalog password)");
    }
    CatalogTree tree;
    loadContent(tree, std::move(content), address);
    printTreeJson(tree);
    return 0;
}

}  // namespace lantu::tool
