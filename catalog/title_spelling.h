#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lantu {

// What a title's characters can spell, in brief, so that a search can pass
// over most titles without reading them: the initials of their readings (bit
// k for the letter 'a' + k, bit 26 + d % 6 for the digit d); the pairs of
// initials that neighbouring characters of a run can begin with, each pair
// setting one bit, by its own hash, in each of two words; and the first two
// letters of their readings of two letters or more, hashed into one word.
// Each only ever holds more than the title can spell, never less. A
// full-pinyin query needs few initials but several pairs and beginnings, and
// smaller sets of those let many more titles through by chance. 16 bytes a
// title, a third of what its record takes in a typical catalog.
inline constexpr std::size_t kPairWords = 2;
struct TitleSpelling {
    std::uint32_t initials = 0;
    std::array<std::uint32_t, kPairWords> pairs{};
    std::uint32_t beginnings = 0;
};

// The spelling of the title's first 510 bytes, walked as the pinyin search walks them.
TitleSpelling titleSpelling(std::string_view title);

// Whether a title might spell the letters (lower-case ASCII letters and
// digits) in pinyin, judged from its spelling alone: false only when it
// cannot. A spelling splits the letters into pieces, one per character of a
// run, each beginning one of its readings; the title must hold the initial of
// every piece, the pair of every two neighbouring pieces and the beginning of
// every piece of two letters or more, of some split.
// Some letters begin a piece in every split; between two of them the splits
// of that stretch are few, and each stretch is judged on its own.
class SpellingFilter {
public:
    explicit SpellingFilter(std::string_view letters);
    bool admits(TitleSpelling title) const;
    // The indexes of the spellings it admits, in order.
    std::vector<int> admitted(std::span<const TitleSpelling> spellings) const;

private:
    TitleSpelling common_;  // what every split needs
    // Each stretch's splits as what they need: splits_[stretchStart_[k]] up
    // to splits_[stretchStart_[k + 1]] for stretch k.
    std::vector<TitleSpelling> splits_;
    std::vector<std::size_t> stretchStart_;
};

// The spelling a title holding the text (ASCII letters and digits only) must
// have: each of its letters an initial, each two neighbours a pair.
TitleSpelling textSpelling(std::string_view text);

// Whether a title's spelling holds all of `needed`'s initials, pairs and beginnings.
inline bool holds(TitleSpelling title, TitleSpelling needed) {
    return ((~title.initials & needed.initials) | (~title.pairs[0] & needed.pairs[0]) |
            (~title.pairs[1] & needed.pairs[1]) | (~title.beginnings & needed.beginnings)) == 0;
}

}  // namespace lantu
