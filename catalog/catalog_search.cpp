#include "catalog/catalog_search.h"

#include <algorithm>
#include <cstring>

#include "base/find_bytes.h"
#include "catalog/catalog_record.h"

namespace lantu {
namespace {

constexpr std::string_view kFullWidthSpace = "\xA1\xA1";
constexpr std::size_t kShortestSearchText = 4;  // bytes: two Chinese characters
constexpr int kWalkedTitles = 64;

// The item whose record holds byte `offset` of the records, looking forward
// from item `from` (which starts at or before it): candidates mostly lie close
// ahead, so the search gallops before it halves.
int itemHolding(const CatalogTree& catalog, int from, std::size_t offset) {
    int count = catalog.itemCount();
    int low = from;
    int step = 1;
    int high = from + 1;
    while (high < count && catalog.recordStart(high) <= offset) {
        low = high;
        step *= 2;
        high = low + step;
    }
    high = std::min(high, count);
    while (high - low > 1) {
        int mid = low + (high - low) / 2;
        (catalog.recordStart(mid) <= offset ? low : high) = mid;
    }
    return low;
}

}  // namespace

std::string_view trimSearchText(std::string_view typed) {
    for (;;) {
        if (typed.starts_with(' ')) {
            typed.remove_prefix(1);
        } else if (typed.starts_with(kFullWidthSpace)) {
            typed.remove_prefix(2);
        } else if (typed.ends_with(' ')) {
            typed.remove_suffix(1);
        } else if (typed.ends_with(kFullWidthSpace)) {
            typed.remove_suffix(2);
        } else {
            return typed;
        }
    }
}

bool titleContains(std::string_view title, std::string_view text) {
    title = title.substr(0, kWrittenTextLimit);
    if (text.empty() || text.size() > title.size()) {
        return text.empty();
    }
    const char* p = title.data();
    const char* last = title.data() + (title.size() - text.size());
    while (p <= last) {
        if (*p == text.front() && std::memcmp(p, text.data(), text.size()) == 0) {
            return true;
        }
        p += static_cast<unsigned char>(*p) >= 0x80 ? 2 : 1;
    }
    return false;
}

SearchOutcome::Kind checkSearchText(std::string_view typed) {
    const std::string_view trimmed = trimSearchText(typed);
    if (trimmed.empty()) {
        return SearchOutcome::Kind::EmptyText;
    }
    if (trimmed.size() < kShortestSearchText) {
        return SearchOutcome::Kind::TooShort;
    }
    return SearchOutcome::Kind::Results;
}

// One byte search over all records finds the titles that hold the text's bytes
// anywhere (or whose neighbouring fields happen to); only those titles are
// walked character by character. After each candidate the scan resumes at the
// next record, so no title is walked twice. When candidates come in
// neighbouring titles the text is common, and walking the next titles directly
// is cheaper than restarting the byte search for each.
SearchOutcome searchLessons(const CatalogTree& catalog, std::string_view typed) {
    SearchOutcome outcome{checkSearchText(typed), {}};
    if (outcome.kind != SearchOutcome::Kind::Results) {
        return outcome;
    }
    std::string_view records = catalog.records();
    int count = catalog.itemCount();
    int item = 0;
    int lastCandidate = -2;
    int walkUntil = 0;
    while (item < count) {
        if (item >= walkUntil) {
            std::size_t pos = catalog.recordStart(item);
            std::size_t found = findBytes(records.substr(pos), typed);
            if (found == std::string_view::npos) {
                break;
            }
            item = itemHolding(catalog, item, pos + found);
            if (item == lastCandidate + 1) {
                walkUntil = item + kWalkedTitles;
            }
            lastCandidate = item;
        }
        if (!catalog.itemHasChildren(item) && titleContains(catalog.itemText(item), typed)) {
            outcome.items.push_back(item);
        }
        ++item;
    }
    outcome.textMatches = outcome.items.size();
    return outcome;
}

}  // namespace lantu
