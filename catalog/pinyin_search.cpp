#include "catalog/pinyin_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

#include "catalog/catalog_record.h"
#include "catalog/pinyin_readings.h"
#include "catalog/title_spelling.h"

namespace lantu {
namespace {

constexpr std::string_view kFullWidthSpace = "\xA1\xA1";
constexpr int kNoCharacter = -1;

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isAsciiLetterOrDigit(char c) {
    c = lowerAscii(c);
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The reading set of the character at `at`, stepping past it as the text
// search does: a byte >= 0x80 starts a two-byte character.
int takeReadingSet(std::string_view title, std::size_t& at) {
    auto lead = static_cast<unsigned char>(title[at]);
    if (lead < 0x80) {
        ++at;
        return pinyin::kCharacterSets[lead];
    }
    if (at + 1 >= title.size()) {
        at = title.size();
        return pinyin::kBreaks;
    }
    int index = pinyin::characterIndex(lead, static_cast<unsigned char>(title[at + 1]));
    at += 2;
    return index == kNoCharacter ? pinyin::kBreaks : pinyin::kCharacterSets[index];
}

// How many letters of `letters` from `from` on the syllable's first letters spell.
std::size_t spelledPrefix(std::string_view syllable, std::string_view letters, std::size_t from) {
    std::size_t n = 0;
    while (n < syllable.size() && from + n < letters.size() && syllable[n] == letters[from + n]) {
        ++n;
    }
    return n;
}

// The letters a title spells, walked as an automaton over query positions:
// bit p of a state says that the run walked so far spells the first p
// letters. Characters whose readings act alike on every position share a
// class. Most characters cannot start a run, so the walk over a title only
// looks each up in a bit table, and walks on from the few that can. Holds at
// most 63 letters, so that position 63 still has its bit.
class SpellingPattern {
public:
    static constexpr std::size_t kMostLetters = 63;

    explicit SpellingPattern(std::string_view letters)
        : letters_(letters.substr(0, kMostLetters)), classOf_(kKeys), starts_(kKeys / 64) {
        std::vector<std::uint16_t> setClass = classifySets();
        for (unsigned key = 0; key < kKeys; ++key) {
            std::uint16_t cls = setClass[static_cast<std::size_t>(readingSetOf(key))];
            classOf_[key] = cls;
            if (reach_[cls * letters_.size()] != 0) {
                starts_[key / 64] |= std::uint64_t{1} << (key % 64);
            }
        }
    }

    bool spelledIn(std::string_view title) const {
        const auto* at = reinterpret_cast<const unsigned char*>(title.data());
        const auto* end = at + title.size();
        while (at < end) {
            unsigned key = *at;
            const unsigned char* next = at + 1;
            if (key >= 0x80) {
                if (next == end) {
                    break;
                }
                key = key << 8 | *next++;
            }
            if ((starts_[key / 64] >> (key % 64) & 1) != 0 && spelledFrom(at, end)) {
                return true;
            }
            at = next;
        }
        return false;
    }

private:
    // A character's key: an ASCII byte itself, a two-byte character its lead
    // byte then its trail byte.
    static constexpr unsigned kKeys = 1u << 16;

    static int readingSetOf(unsigned key) {
        if (key < 0x80) {
            return pinyin::kCharacterSets[key];
        }
        int index = pinyin::characterIndex(static_cast<unsigned char>(key >> 8),
                                           static_cast<unsigned char>(key & 0xFF));
        return index == kNoCharacter ? pinyin::kBreaks : pinyin::kCharacterSets[index];
    }

    bool spelledFrom(const unsigned char* at, const unsigned char* end) const {
        const std::size_t n = letters_.size();
        const std::uint64_t whole = std::uint64_t{1} << n;
        std::uint64_t state = 1;
        while (at < end) {
            unsigned key = *at++;
            if (key >= 0x80) {
                if (at == end) {
                    break;
                }
                key = key << 8 | *at++;
            }
            std::uint16_t cls = classOf_[key];
            if (cls == kPassedOverClass) {
                continue;
            }
            const std::uint64_t* reach = &reach_[cls * n];
            std::uint64_t next = 0;
            for (std::uint64_t from = state; from != 0; from &= from - 1) {
                next |= reach[std::countr_zero(from)];
            }
            if ((next & whole) != 0) {
                return true;
            }
            if (next == 0) {
                return false;
            }
            state = next;
        }
        return false;
    }

private:
    static constexpr std::uint16_t kBreaksClass = 0;
    static constexpr std::uint16_t kPassedOverClass = 1;

    // Each reading set's class; reach_ gets each class's positions reached
    // from each position.
    std::vector<std::uint16_t> classifySets() {
        const std::size_t n = letters_.size();
        std::vector<std::uint64_t> syllableReach(static_cast<std::size_t>(pinyin::kSyllableCount) *
                                                 n);
        for (int s = 0; s < pinyin::kSyllableCount; ++s) {
            for (std::size_t p = 0; p < n; ++p) {
                std::size_t spelled = spelledPrefix(pinyin::syllable(s), letters_, p);
                syllableReach[static_cast<std::size_t>(s) * n + p] =
                    ((std::uint64_t{1} << spelled) - 1) << (p + 1);
            }
        }
        reach_.assign(2 * n, 0);
        std::map<std::vector<std::uint64_t>, std::uint16_t> classes;
        std::vector<std::uint16_t> setClass(static_cast<std::size_t>(pinyin::kReadingSetCount),
                                            kBreaksClass);
        setClass[pinyin::kPassedOver] = kPassedOverClass;
        std::vector<std::uint64_t> reach(n);
        for (int set = pinyin::kPassedOver + 1; set < pinyin::kReadingSetCount; ++set) {
            std::fill(reach.begin(), reach.end(), 0);
            for (std::uint16_t s : pinyin::readingSet(set)) {
                for (std::size_t p = 0; p < n; ++p) {
                    reach[p] |= syllableReach[s * n + p];
                }
            }
            if (std::all_of(reach.begin(), reach.end(), [](std::uint64_t r) { return r == 0; })) {
                continue;
            }
            auto [it, added] =
                classes.try_emplace(reach, static_cast<std::uint16_t>(2 + classes.size()));
            if (added) {
                reach_.insert(reach_.end(), reach.begin(), reach.end());
            }
            setClass[static_cast<std::size_t>(set)] = it->second;
        }
        return setClass;
    }

    std::string letters_;
    std::vector<std::uint16_t> classOf_;
    std::vector<std::uint64_t> starts_;
    std::vector<std::uint64_t> reach_;
};

// A catalog's items shared out among the hardware threads, in order; below
// this many items a thread costs more than its share of the work saves.
constexpr int kSmallestSplit = 100'000;

std::vector<std::pair<int, int>> itemRanges(int count) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int ranges = count < kSmallestSplit ? 1 : threads;
    std::vector<std::pair<int, int>> result;
    for (int k = 0; k < ranges; ++k) {
        result.emplace_back(static_cast<int>(std::int64_t{count} * k / ranges),
                            static_cast<int>(std::int64_t{count} * (k + 1) / ranges));
    }
    return result;
}

// The items of `items` whose titles pass the test. The titles lie far apart in
// the records, and so do the offsets that say where: each offset is asked for
// some turns ahead, and its title half as many, so that reading them overlaps.
template <typename Test>
std::vector<int> readAhead(const CatalogTree& catalog, const std::vector<int>& items, Test test) {
    constexpr std::size_t kAhead = 8;
    const std::span<const std::uint32_t> starts = catalog.recordStarts();
    const char* records = catalog.records().data();
    std::vector<int> passed;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k + 2 * kAhead < items.size()) {
            __builtin_prefetch(&starts[static_cast<std::size_t>(items[k + 2 * kAhead])]);
        }
        if (k + kAhead < items.size()) {
            __builtin_prefetch(records + starts[static_cast<std::size_t>(items[k + kAhead])]);
        }
        if (test(items[k])) {
            passed.push_back(items[k]);
        }
    }
    return passed;
}

bool isLettersAndDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isAsciiLetterOrDigit);
}

// Whether an item is a lesson whose title spells the letters. Letters beyond
// what the automaton holds are walked on their first ones; the few titles
// that spell those are checked whole.
class LessonSpelling {
public:
    LessonSpelling(const CatalogTree& catalog, const std::string& letters)
        : catalog_(catalog), letters_(letters), pattern_(letters) {}

    bool operator()(int item) const {
        std::string_view title = catalog_.itemText(item).substr(0, kWrittenTextLimit);
        return pattern_.spelledIn(title) && !catalog_.itemHasChildren(item) &&
               (letters_.size() <= SpellingPattern::kMostLetters || titleSpells(title, letters_));
    }

private:
    const CatalogTree& catalog_;
    const std::string& letters_;
    const SpellingPattern pattern_;
};

// The lessons found by the pinyin after those found by the text, without the text's again.
void appendSpelled(SearchOutcome& outcome, const std::vector<int>& spelled) {
    std::vector<int> onlySpelled;
    std::set_difference(spelled.begin(), spelled.end(), outcome.items.begin(), outcome.items.end(),
                        std::back_inserter(onlySpelled));
    outcome.items.insert(outcome.items.end(), onlySpelled.begin(), onlySpelled.end());
}

// searchLessonsAndPinyin for a text of ASCII letters and digits, through the
// titles' spellings. Such a text spells itself (a letter in a title reads as
// itself), so the titles that hold it are among those its spelling admits:
// one pass over the spellings gives the candidates of both searches. A byte
// search over the records would find such letters inside most titles.
SearchOutcome searchLettersBySpelling(const CatalogTree& catalog, std::string_view text) {
    SearchOutcome outcome{checkSearchText(text), {}};
    if (outcome.kind != SearchOutcome::Kind::Results) {
        return outcome;
    }
    const std::string letters = *pinyinLetters(text);
    const std::span<const TitleSpelling> spellings = catalog.titleSpellings();
    const std::vector<int> admitted = SpellingFilter(letters).admitted(spellings);
    const TitleSpelling textNeeds = textSpelling(text);
    std::vector<int> mayHold;
    std::copy_if(admitted.begin(), admitted.end(), std::back_inserter(mayHold), [&](int item) {
        return holds(spellings[static_cast<std::size_t>(item)], textNeeds);
    });
    outcome.items = readAhead(catalog, mayHold, [&](int item) {
        return !catalog.itemHasChildren(item) && titleContains(catalog.itemText(item), text);
    });
    outcome.textMatches = outcome.items.size();
    appendSpelled(outcome, readAhead(catalog, admitted, LessonSpelling(catalog, letters)));
    return outcome;
}

}  // namespace

std::optional<std::string> pinyinLetters(std::string_view typed) {
    std::string letters;
    for (std::size_t at = 0; at < typed.size();) {
        if (typed.substr(at).starts_with(kFullWidthSpace)) {
            at += kFullWidthSpace.size();
        } else if (typed[at] == ' ') {
            ++at;
        } else if (isAsciiLetterOrDigit(typed[at])) {
            letters += lowerAscii(typed[at++]);
        } else {
            return std::nullopt;
        }
    }
    if (letters.empty()) {
        return std::nullopt;
    }
    return letters;
}

// The plain form of the automaton, for any number of letters: which positions
// a run ending at the last character reaches.
bool titleSpells(std::string_view title, std::string_view letters) {
    title = title.substr(0, kWrittenTextLimit);
    if (letters.empty()) {
        return false;
    }
    std::vector<char> reached(letters.size() + 1, 0);
    std::vector<char> next(letters.size() + 1, 0);
    for (std::size_t at = 0; at < title.size();) {
        int set = takeReadingSet(title, at);
        if (set == pinyin::kPassedOver) {
            continue;
        }
        reached[0] = 1;
        std::fill(next.begin(), next.end(), 0);
        for (std::size_t p = 0; p < letters.size(); ++p) {
            if (!reached[p]) {
                continue;
            }
            for (std::uint16_t s : pinyin::readingSet(set)) {
                std::size_t spelled = spelledPrefix(pinyin::syllable(s), letters, p);
                std::fill_n(next.begin() + static_cast<std::ptrdiff_t>(p + 1), spelled, 1);
            }
        }
        if (next.back()) {
            return true;
        }
        reached.swap(next);
    }
    return false;
}

// With the titles' spellings kept only the few titles they admit are walked;
// without them every title is, so the walk is shared out among the cores.
std::vector<int> pinyinLessons(const CatalogTree& catalog, std::string_view typed,
                               TitleIndex index) {
    std::optional<std::string> letters = pinyinLetters(typed);
    if (!letters) {
        return {};
    }
    const LessonSpelling spells(catalog, *letters);
    if (index == TitleIndex::Kept) {
        return readAhead(catalog, SpellingFilter(*letters).admitted(catalog.titleSpellings()),
                         spells);
    }
    auto walk = [&](std::pair<int, int> range, std::vector<int>& found) {
        for (int item = range.first; item < range.second; ++item) {
            if (spells(item)) {
                found.push_back(item);
            }
        }
    };
    const std::vector<std::pair<int, int>> ranges = itemRanges(catalog.itemCount());
    std::vector<std::vector<int>> found(ranges.size());
    std::vector<std::thread> threads;
    for (std::size_t k = 1; k < ranges.size(); ++k) {
        try {
            threads.emplace_back(walk, ranges[k], std::ref(found[k]));
        } catch (const std::system_error&) {
            walk(ranges[k], found[k]);  // no thread to be had: this one walks the range
        }
    }
    walk(ranges[0], found[0]);
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t k = 1; k < found.size(); ++k) {
        found[0].insert(found[0].end(), found[k].begin(), found[k].end());
    }
    return std::move(found[0]);
}

SearchOutcome searchLessonsAndPinyin(const CatalogTree& catalog, std::string_view typed,
                                     TitleIndex index) {
    if (index == TitleIndex::Kept && isLettersAndDigits(typed)) {
        return searchLettersBySpelling(catalog, typed);
    }
    SearchOutcome outcome = searchLessons(catalog, typed);
    if (outcome.kind == SearchOutcome::Kind::Results) {
        appendSpelled(outcome, pinyinLessons(catalog, typed, index));
    }
    return outcome;
}

}  // namespace lantu
