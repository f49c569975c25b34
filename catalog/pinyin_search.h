#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_search.h"
#include "catalog/catalog_tree.h"

namespace lantu {

// The letters a search text spells in pinyin: its ASCII letters in lower case
// and its digits, spaces (also full-width ones) dropped; nullopt when it holds
// anything else, or nothing but spaces.
std::optional<std::string> pinyinLetters(std::string_view typed);

// Whether a run of consecutive characters of the title (as a tree writes it,
// its first 510 bytes) spells the letters: each character gives a non-empty
// prefix of one of its readings, spaces and punctuation marks between them
// give nothing, and any other character ends the run.
bool titleSpells(std::string_view title, std::string_view letters);

// The lessons whose titles spell the typed text in pinyin, in pre-order; none
// when the text is not pinyin.
std::vector<int> pinyinLessons(const CatalogTree& catalog, std::string_view typed);

// searchLessons, then the lessons it did not find whose titles spell the text
// in pinyin, after them in pre-order.
SearchOutcome searchLessonsAndPinyin(const CatalogTree& catalog, std::string_view typed);

}  // namespace lantu
