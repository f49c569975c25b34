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

// How a search passes over the titles that cannot hold or spell its text. A
// tree searched again and again (the viewer's) keeps its titles' spellings
// (catalog/title_spelling.h), made on its first pinyin search, and reads only
// the titles they admit. A tree searched once (the catalog tool's) reads every
// title: making the spellings costs more than the one search they would
// speed, and would raise the search's peak memory.
enum class TitleIndex { Kept, None };

// The lessons whose titles spell the typed text in pinyin, in pre-order; none
// when the text is not pinyin.
std::vector<int> pinyinLessons(const CatalogTree& catalog, std::string_view typed,
                               TitleIndex index = TitleIndex::Kept);

// searchLessons, then the lessons it did not find whose titles spell the text
// in pinyin, after them in pre-order.
SearchOutcome searchLessonsAndPinyin(const CatalogTree& catalog, std::string_view typed,
                                     TitleIndex index = TitleIndex::Kept);

}  // namespace lantu
