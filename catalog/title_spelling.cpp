#include "catalog/title_spelling.h"

#include <algorithm>
#include <array>
#include <bit>

#include "catalog/catalog_record.h"
#include "catalog/pinyin_readings.h"

namespace lantu {
namespace {

// Beyond this many letters a split is looked for among the first ones only:
// a title that spells all the letters spells those.
constexpr std::size_t kMostFilteredLetters = 63;

int initialBit(char letter) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' : 26 + (letter - '0') % 6;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A pair of initials as a bit of each word of the pairs, spread by multiplicative hashes.
void addPair(TitleSpelling& spelling, int first, int second) {
    constexpr std::uint32_t kHashes[kPairWords] = {2654435761u, 2246822519u};
    const auto pair = static_cast<std::uint32_t>(first * 32 + second);
    for (std::size_t w = 0; w < kPairWords; ++w) {
        spelling.pairs[w] |= std::uint32_t{1} << ((pair * kHashes[w]) >> 27);
    }
}

void addPairs(TitleSpelling& spelling, std::uint32_t firsts, std::uint32_t seconds) {
    for (; firsts != 0; firsts &= firsts - 1) {
        for (std::uint32_t s = seconds; s != 0; s &= s - 1) {
            addPair(spelling, std::countr_zero(firsts), std::countr_zero(s));
        }
    }
}

// A reading's first two letters as one bit of the beginnings.
std::uint32_t beginningBit(char first, char second) {
    const auto pair = static_cast<std::uint32_t>(initialBit(first) * 32 + initialBit(second));
    return std::uint32_t{1} << ((pair * 3266489917u) >> 27);
}

// Each reading set's beginnings: its readings of two letters or more.
const std::vector<std::uint32_t>& setBeginnings() {
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> beginnings(static_cast<std::size_t>(pinyin::kReadingSetCount),
                                              0);
        for (int set = 0; set < pinyin::kReadingSetCount; ++set) {
            for (std::uint16_t s : pinyin::readingSet(set)) {
                std::string_view syllable = pinyin::syllable(s);
                if (syllable.size() >= 2) {
                    beginnings[static_cast<std::size_t>(set)] |=
                        beginningBit(syllable[0], syllable[1]);
                }
            }
        }
        return beginnings;
    }();
    return table;
}

// Each reading set's initials.
const std::vector<std::uint32_t>& setInitials() {
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> initials(static_cast<std::size_t>(pinyin::kReadingSetCount), 0);
        for (int set = 0; set < pinyin::kReadingSetCount; ++set) {
            for (std::uint16_t s : pinyin::readingSet(set)) {
                initials[static_cast<std::size_t>(set)] |= std::uint32_t{1}
                                                           << initialBit(pinyin::syllable(s)[0]);
            }
        }
        return initials;
    }();
    return table;
}

// Whether some syllable begins with the piece.
bool beginsASyllable(std::string_view piece) {
    static const std::vector<std::string_view> sorted = [] {
        std::vector<std::string_view> syllables;
        for (int s = 0; s < pinyin::kSyllableCount; ++s) {
            syllables.push_back(pinyin::syllable(s));
        }
        std::sort(syllables.begin(), syllables.end());
        return syllables;
    }();
    auto first = std::lower_bound(sorted.begin(), sorted.end(), piece);
    return first != sorted.end() && first->starts_with(piece);
}

// The letters' pieces as a graph: ends[p] holds the bit of every position a
// piece beginning at p can end at.
std::vector<std::uint64_t> pieceEnds(std::string_view letters) {
    std::vector<std::uint64_t> ends(letters.size(), 0);
    for (std::size_t p = 0; p < letters.size(); ++p) {
        for (std::size_t end = p + 1; end <= letters.size() && end - p <= pinyin::kLongestSyllable;
             ++end) {
            if (beginsASyllable(letters.substr(p, end - p))) {
                ends[p] |= std::uint64_t{1} << end;
            }
        }
    }
    return ends;
}

// The positions every split begins a piece at, and the letters' end: those no
// piece steps over. Every letter is a piece of its own (a letter reads as
// itself), so every position lies on some split.
std::vector<std::size_t> forcedPositions(const std::vector<std::uint64_t>& ends) {
    std::uint64_t steppedOver = 0;
    for (std::size_t p = 0; p < ends.size(); ++p) {
        if (ends[p] == 0) {
            continue;
        }
        const std::uint64_t last = std::uint64_t{1} << (63 - std::countl_zero(ends[p]));
        steppedOver |= (last - 1) & ~((std::uint64_t{2} << p) - 1);
    }
    std::vector<std::size_t> forced;
    for (std::size_t p = 0; p <= ends.size(); ++p) {
        if ((steppedOver >> p & 1) == 0) {
            forced.push_back(p);
        }
    }
    return forced;
}

TitleSpelling joined(TitleSpelling a, TitleSpelling b) {
    a.initials |= b.initials;
    for (std::size_t w = 0; w < kPairWords; ++w) {
        a.pairs[w] |= b.pairs[w];
    }
    a.beginnings |= b.beginnings;
    return a;
}

// What every one of the splits needs.
TitleSpelling shared(const std::vector<TitleSpelling>& splits) {
    TitleSpelling common = splits.front();
    for (TitleSpelling split : splits) {
        common.initials &= split.initials;
        for (std::size_t w = 0; w < kPairWords; ++w) {
            common.pairs[w] &= split.pairs[w];
        }
        common.beginnings &= split.beginnings;
    }
    return common;
}

// The splits are all tested, without a branch between them.
bool holdsASplit(TitleSpelling title, std::span<const TitleSpelling> splits) {
    bool held = false;
    for (TitleSpelling split : splits) {
        held |= holds(title, split);
    }
    return held;
}

// Beyond this many splits a stretch is not judged: it admits every title.
constexpr std::size_t kMostSplits = 32;

// The splits of letters[from, to) into pieces, each as the initials, pairs
// and beginnings a title needs for it (the last piece's pair with
// letters[to], when there is one); empty when there are too many to judge.
std::vector<TitleSpelling> stretchSplits(std::string_view letters,
                                         const std::vector<std::uint64_t>& ends, std::size_t from,
                                         std::size_t to) {
    std::vector<TitleSpelling> splits;
    std::vector<std::pair<std::size_t, TitleSpelling>> open{{from, {}}};
    while (!open.empty()) {
        auto [p, needed] = open.back();
        open.pop_back();
        needed.initials |= std::uint32_t{1} << initialBit(letters[p]);
        for (std::uint64_t e = ends[p]; e != 0; e &= e - 1) {
            const auto end = static_cast<std::size_t>(std::countr_zero(e));
            if (end > to) {
                break;
            }
            TitleSpelling next = needed;
            if (end - p >= 2) {
                next.beginnings |= beginningBit(letters[p], letters[p + 1]);
            }
            if (end < letters.size()) {
                addPair(next, initialBit(letters[p]), initialBit(letters[end]));
            }
            if (end < to) {
                open.emplace_back(end, next);
            } else if (splits.size() == kMostSplits) {
                return {};
            } else {
                splits.push_back(next);
            }
        }
    }
    return splits;
}

}  // namespace

TitleSpelling titleSpelling(std::string_view title) {
    title = title.substr(0, kWrittenTextLimit);
    const std::vector<std::uint32_t>& initials = setInitials();
    const std::vector<std::uint32_t>& beginnings = setBeginnings();
    TitleSpelling spelling;
    std::uint32_t previous = 0;  // the initials of the run's last character
    for (std::size_t at = 0; at < title.size();) {
        auto lead = static_cast<unsigned char>(title[at]);
        int set = pinyin::kBreaks;
        if (lead < 0x80) {
            set = pinyin::kCharacterSets[lead];
            ++at;
        } else if (at + 1 == title.size()) {
            break;
        } else {
            int index = pinyin::characterIndex(lead, static_cast<unsigned char>(title[at + 1]));
            set = index < 0 ? pinyin::kBreaks : pinyin::kCharacterSets[index];
            at += 2;
        }
        if (set == pinyin::kPassedOver) {
            continue;
        }
        std::uint32_t current = initials[static_cast<std::size_t>(set)];
        spelling.initials |= current;
        spelling.beginnings |= beginnings[static_cast<std::size_t>(set)];
        addPairs(spelling, previous, current);
        previous = current;
    }
    return spelling;
}

SpellingFilter::SpellingFilter(std::string_view letters) {
    letters = letters.substr(0, kMostFilteredLetters);
    const std::vector<std::uint64_t> ends = pieceEnds(letters);
    const std::vector<std::size_t> forced = forcedPositions(ends);
    std::vector<std::vector<TitleSpelling>> stretches;
    for (std::size_t k = 0; k + 1 < forced.size(); ++k) {
        common_.initials |= std::uint32_t{1} << initialBit(letters[forced[k]]);
        std::vector<TitleSpelling> splits = stretchSplits(letters, ends, forced[k], forced[k + 1]);
        if (!splits.empty()) {
            common_ = joined(common_, shared(splits));
            stretches.push_back(std::move(splits));
        }
    }
    // A stretch with a split that needs no more than every split does holds
    // for every title the common test lets through.
    std::erase_if(stretches, [&](const std::vector<TitleSpelling>& splits) {
        return std::any_of(splits.begin(), splits.end(),
                           [&](TitleSpelling split) { return holds(common_, split); });
    });
    // A stretch of fewer splits is likelier to reject a title: it goes first.
    std::stable_sort(stretches.begin(), stretches.end(),
                     [](const auto& a, const auto& b) { return a.size() < b.size(); });
    stretchStart_.push_back(0);
    for (const std::vector<TitleSpelling>& splits : stretches) {
        splits_.insert(splits_.end(), splits.begin(), splits.end());
        stretchStart_.push_back(splits_.size());
    }
}

bool SpellingFilter::admits(TitleSpelling title) const {
    for (std::size_t k = 0; k + 1 < stretchStart_.size(); ++k) {
        if (!holdsASplit(title, std::span(splits_.begin() + stretchStart_[k],
                                          splits_.begin() + stretchStart_[k + 1]))) {
            return false;
        }
    }
    return holds(title, common_);
}

TitleSpelling textSpelling(std::string_view text) {
    TitleSpelling spelling;
    for (std::size_t k = 0; k < text.size(); ++k) {
        int bit = initialBit(lowerAscii(text[k]));
        spelling.initials |= std::uint32_t{1} << bit;
        if (k + 1 < text.size()) {
            addPair(spelling, bit, initialBit(lowerAscii(text[k + 1])));
        }
    }
    return spelling;
}

// Most titles lack what every split needs: that test is made on a block of
// titles without a branch, and each stretch's on the titles the tests before
// it kept, one stretch after another.
std::vector<int> SpellingFilter::admitted(std::span<const TitleSpelling> spellings) const {
    constexpr std::size_t kBlock = 1024;
    std::array<int, kBlock> held;
    std::vector<int> indexes;
    for (std::size_t from = 0; from < spellings.size(); from += kBlock) {
        const std::size_t to = std::min(spellings.size(), from + kBlock);
        std::size_t count = 0;
        for (std::size_t i = from; i < to; ++i) {
            held[count] = static_cast<int>(i);
            count += holds(spellings[i], common_) ? 1 : 0;
        }
        for (std::size_t k = 0; k + 1 < stretchStart_.size(); ++k) {
            const std::span<const TitleSpelling> splits(splits_.begin() + stretchStart_[k],
                                                        splits_.begin() + stretchStart_[k + 1]);
            std::size_t kept = 0;
            for (std::size_t j = 0; j < count; ++j) {
                held[kept] = held[j];
                kept += holdsASplit(spellings[static_cast<std::size_t>(held[j])], splits) ? 1 : 0;
            }
            count = kept;
        }
        indexes.insert(indexes.end(), held.begin(),
                       held.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return indexes;
}

}  // namespace lantu
