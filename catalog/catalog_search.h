#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "catalog/catalog_tree.h"

namespace lantu {

struct SearchOutcome {
    enum class Kind { EmptyText, TooShort, Results };
    Kind kind = Kind::Results;
    std::vector<int> items;  // item indexes of the searched tree
    // The items before this one matched the text itself, in pre-order; those
    // after it only its pinyin (searchLessonsAndPinyin), in pre-order.
    std::size_t textMatches = 0;
};

// The search text without spaces and full-width spaces (A1 A1) at either end.
std::string_view trimSearchText(std::string_view typed);

// Whether the title, as a tree writes it (its first 510 bytes), holds the text
// starting at a character boundary: a byte >= 0x80 starts a two-byte character.
bool titleContains(std::string_view title, std::string_view text);

// The checks on the trimmed text alone: Results when the text may be searched.
SearchOutcome::Kind checkSearchText(std::string_view typed);

// The checks on the trimmed text, then every lesson whose title contains the
// text as typed.
SearchOutcome searchLessons(const CatalogTree& catalog, std::string_view typed);

}  // namespace lantu
