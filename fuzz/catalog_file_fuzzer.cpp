#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalog/catalog_envelope.h"
#include "catalog/catalog_tree.h"
#include "crypto/cipher.h"
#include "fuzz/fuzz_check.h"

using lantu::Bytes;

// A catalog file's bytes, as a user downloads them: decoded, loaded and
// written back; and any bytes survive encoding as a catalog file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Bytes content = lantu::decodeCatalog(Bytes(bytes));
    require(content.size() + lantu::kContainerLengthField <= bytes.size() || content.empty(),
            "content within the file");
    lantu::CatalogTree tree;
    tree.setContent(content);
    tree.getContent();

    if (!bytes.empty()) {
        const Bytes file = lantu::encodeCatalog(bytes);
        require(file.size() % lantu::kContainerBlock == 0, "a catalog file is whole blocks");
        require(lantu::decodeCatalog(file) == bytes, "encoded content decodes back");
    }
    return 0;
}
