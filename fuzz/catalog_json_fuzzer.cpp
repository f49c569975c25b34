#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "catalog/catalog_tree.h"
#include "fuzz/fuzz_check.h"
#include "tools/lantu-catalog/tool_error.h"
#include "tools/lantu-catalog/tree_json.h"

using lantu::Bytes;

// `lantu-catalog pack` on any JSON either names what it cannot write or writes
// content; `unpack` of that content packs back to the same content, texts
// longer than a tree writes included.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view json(reinterpret_cast<const char*>(data), size);
    Bytes content;
    try {
        content = lantu::tool::contentFromJson(json);
    } catch (const lantu::tool::ToolError&) {
        return 0;
    }
    lantu::CatalogTree tree;
    tree.setContent(content);
    std::ostringstream unpacked;
    lantu::tool::writeTreeJson(unpacked, tree);
    Bytes repacked;
    try {
        repacked = lantu::tool::contentFromJson(unpacked.str());
    } catch (const lantu::tool::ToolError&) {
        require(false, "unpacked JSON packs again");
    }
    require(repacked == content, "unpack then pack gives the content back");
    return 0;
}
