#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "catalog/catalog_search.h"
#include "catalog/catalog_tree.h"
#include "fuzz/fuzz_check.h"

namespace {

// The search as plainly as it can be said: every lesson, in order, whose title
// (its first 510 bytes) holds the text at a character boundary.
std::vector<int> lessonsHolding(const lantu::CatalogTree& catalog, std::string_view text) {
    std::vector<int> found;
    for (int i = 0; i < catalog.itemCount(); ++i) {
        std::string_view title = catalog.itemText(i).substr(0, 510);
        bool holds = false;
        for (std::size_t at = 0; !holds && at + text.size() <= title.size();
             at += static_cast<unsigned char>(title[at]) >= 0x80 ? 2 : 1) {
            holds = title.substr(at, text.size()) == text;
        }
        if (holds && !catalog.itemHasChildren(i)) {
            found.push_back(i);
        }
    }
    return found;
}

}  // namespace

// The first byte is the search text's length, then the text, then the catalog
// content. The fast search finds what the plain one finds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string_view typed = input.substr(0, data[0]);
    std::string_view content = input.substr(typed.size());
    lantu::CatalogTree catalog;
    catalog.setContent(lantu::Bytes(content));
    lantu::SearchOutcome outcome = lantu::searchLessons(catalog, typed);
    if (outcome.kind == lantu::SearchOutcome::Kind::Results) {
        require(lantu::trimSearchText(typed).size() >= 4, "a searched text has 4 bytes");
        require(outcome.items == lessonsHolding(catalog, typed), "the lessons that hold the text");
    } else {
        require(outcome.items.empty(), "a refused text finds nothing");
    }
    return 0;
}
