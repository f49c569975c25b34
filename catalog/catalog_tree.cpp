#include "catalog/catalog_tree.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "catalog/catalog_record.h"

namespace lantu {

// The tree keeps its items' records in one buffer, in item-index order, and
// indexes into it: a catalog of a million titles stays the buffer it was read
// into plus one offset per item. Item i's record runs from recordStart[i] to
// recordStart[i + 1]. Its flags word in the buffer holds the live bold,
// expanded and state-image bits, and its depth word, read once, holds its
// parent. The children of every item are indexed only when first asked for:
// a tree that is searched and never browsed does without the index. So are
// the titles' spellings: a tree never searched in pinyin does without them.
struct CatalogTree::Impl {
    Bytes buffer;
    std::vector<std::uint32_t> recordStart{0};
    std::vector<std::int32_t> topLevel;
    // Item i's children are items[start[i]] up to items[start[i + 1]], in item-index order.
    struct ChildIndex {
        std::vector<std::uint32_t> start;
        std::vector<std::int32_t> items;
    };
    mutable std::optional<ChildIndex> childIndex;
    mutable std::optional<std::vector<TitleSpelling>> spellings;
    int current = -1;
    int remembered = 0;
    Observer* observer = nullptr;

    int count() const { return static_cast<int>(recordStart.size()) - 1; }
    bool has(int i) const { return i >= 0 && i < count(); }
    std::size_t fieldsStart(int i) const {
        return recordStart[static_cast<std::size_t>(i) + 1] - kRecordFieldsSize;
    }
    const char* fields(int i) const { return buffer.data() + fieldsStart(i); }
    char* fields(int i) { return buffer.data() + fieldsStart(i); }
    std::uint32_t flags(int i) const {
        return static_cast<std::uint32_t>(loadInt32(fields(i) + kFlagsOffset));
    }
    std::int32_t parent(int i) const { return loadInt32(fields(i) + kDepthOffset); }
    void setParent(int i, std::int32_t p) {
        storeInt32(fields(i) + kDepthOffset, static_cast<std::uint32_t>(p));
    }

    void clear();
    std::size_t readLevels(std::string_view content);
    const ChildIndex& children() const;
};

// Releases the memory too: a small catalog after a big one should not keep the big one's share.
void CatalogTree::Impl::clear() {
    buffer = Bytes();
    recordStart = {0};
    topLevel = {};
    childIndex.reset();
    spellings.reset();
    current = -1;
}

// The level procedure, with the levels it would recurse through kept on a
// stack so that deep nesting cannot exhaust the call stack. A level holds its
// parent, its depth once the first record fixed it and its last item. Stops
// at the end of the content, at a record the content ends inside, or at a
// record shallower than the top level's; returns the position where reading
// stopped. Records come out in pre-order, so item i is the i-th record read,
// and an item's first child is the item after it. Each record read gets its
// parent in its depth word.
std::size_t CatalogTree::Impl::readLevels(std::string_view content) {
    struct Level {
        std::int32_t parent;
        bool depthSet = false;
        std::int32_t depth = 0;
        std::int32_t last = -1;
    };
    // Room for as many records as the content could hold, so that a million
    // offsets are never moved as they grow: only the room written to is
    // ever touched.
    recordStart.reserve(content.size() / kRecordOverhead + 1);
    std::vector<Level> levels{{-1}};
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t next = 0;
        auto record = readCatalogRecord(content, pos, &next);
        if (!record) {
            break;
        }
        Level& level = levels.back();
        if (!level.depthSet || record->depth == level.depth) {
            level.depthSet = true;
            level.depth = record->depth;
            std::int32_t item = count();
            if (level.parent < 0) {
                topLevel.push_back(item);
            }
            recordStart.push_back(static_cast<std::uint32_t>(next));
            setParent(item, level.parent);
            level.last = item;
            pos = next;
        } else if (record->depth > level.depth) {
            levels.push_back({level.last});
        } else {
            levels.pop_back();
            if (levels.empty()) {
                break;
            }
        }
    }
    return pos;
}

// Counts each item's children one place to its right, sums the counts into
// starts, then places every child at its parent's start, moving that start on:
// each start ends where the next began, so one shift back restores them.
const CatalogTree::Impl::ChildIndex& CatalogTree::Impl::children() const {
    if (childIndex) {
        return *childIndex;
    }
    ChildIndex index;
    index.start.assign(recordStart.size(), 0);
    for (int i = 0; i < count(); ++i) {
        if (std::int32_t p = parent(i); p >= 0) {
            ++index.start[static_cast<std::size_t>(p) + 1];
        }
    }
    for (std::size_t i = 1; i < index.start.size(); ++i) {
        index.start[i] += index.start[i - 1];
    }
    index.items.resize(index.start.back());
    for (int i = 0; i < count(); ++i) {
        if (std::int32_t p = parent(i); p >= 0) {
            index.items[index.start[static_cast<std::size_t>(p)]++] = i;
        }
    }
    for (std::size_t k = index.start.size() - 1; k > 0; --k) {
        index.start[k] = index.start[k - 1];
    }
    index.start[0] = 0;
    return childIndex.emplace(std::move(index));
}

CatalogTree::CatalogTree() : impl_(std::make_unique<Impl>()) {}
CatalogTree::~CatalogTree() = default;

void CatalogTree::setObserver(Observer* observer) {
    impl_->observer = observer;
}

void CatalogTree::setContent(Bytes&& content) {
    Impl& t = *impl_;
    if (t.observer != nullptr) {
        t.observer->contentAboutToBeReset();
    }
    t.clear();
    // Offsets are 32-bit; a record that would start past 4 GiB is not read.
    t.buffer = std::move(content);
    std::size_t used = t.readLevels(
        std::string_view(t.buffer).substr(0, std::numeric_limits<std::uint32_t>::max()));
    t.buffer.resize(used);
    if (t.has(t.remembered)) {
        t.current = t.remembered;
    }
    if (t.observer != nullptr) {
        t.observer->contentReset();
        t.observer->currentItemChanged(t.current);
    }
}

void CatalogTree::setContent(const Bytes& content) {
    setContent(Bytes(content));
}

Bytes CatalogTree::getContent() const {
    const Impl& t = *impl_;
    Bytes content(t.buffer.size(), '\0');
    char* out = content.data();
    std::vector<std::int32_t> depth(static_cast<std::size_t>(t.count()));
    for (int i = 0; i < t.count(); ++i) {
        std::int32_t p = t.parent(i);
        depth[static_cast<std::size_t>(i)] = p < 0 ? 1 : depth[static_cast<std::size_t>(p)] + 1;
        const char* f = t.fields(i);
        out = writeCatalogRecord(
            out, {itemText(i).substr(0, kWrittenTextLimit), loadInt32(f), loadInt32(f + 4),
                  loadInt32(f + 8), t.flags(i), depth[static_cast<std::size_t>(i)]});
    }
    content.resize(static_cast<std::size_t>(out - content.data()));
    return content;
}

int CatalogTree::itemCount() const {
    return impl_->count();
}

std::string_view CatalogTree::itemText(int i) const {
    const Impl& t = *impl_;
    if (!t.has(i)) {
        return {};
    }
    std::size_t start = t.recordStart[static_cast<std::size_t>(i)];
    std::size_t end = t.recordStart[static_cast<std::size_t>(i) + 1];
    return std::string_view(t.buffer.data() + start, end - start - kRecordOverhead);
}

int CatalogTree::itemImage(int i) const {
    return impl_->has(i) ? loadInt32(impl_->fields(i)) : -1;
}

int CatalogTree::itemSelectedImage(int i) const {
    return impl_->has(i) ? loadInt32(impl_->fields(i) + 4) : -1;
}

std::int32_t CatalogTree::itemValue(int i) const {
    return impl_->has(i) ? loadInt32(impl_->fields(i) + 8) : 0;
}

bool CatalogTree::itemIsBold(int i) const {
    return impl_->has(i) && (impl_->flags(i) & kFlagBold) != 0;
}

bool CatalogTree::itemIsExpanded(int i) const {
    return impl_->has(i) && (impl_->flags(i) & kFlagExpanded) != 0;
}

int CatalogTree::itemStateImage(int i) const {
    return impl_->has(i) ? static_cast<int>(impl_->flags(i) >> kStateImageShift) : 0;
}

// An item's first child, if it has any, is the item after it.
bool CatalogTree::itemHasChildren(int i) const {
    return impl_->has(i) && impl_->has(i + 1) && impl_->parent(i + 1) == i;
}

int CatalogTree::parentItem(int i) const {
    return impl_->has(i) ? impl_->parent(i) : -1;
}

int CatalogTree::childCount(int parent) const {
    const Impl& t = *impl_;
    if (parent == -1) {
        return static_cast<int>(t.topLevel.size());
    }
    if (!itemHasChildren(parent)) {
        return 0;
    }
    const auto& start = t.children().start;
    auto p = static_cast<std::size_t>(parent);
    return static_cast<int>(start[p + 1] - start[p]);
}

int CatalogTree::child(int parent, int row) const {
    const Impl& t = *impl_;
    if (row < 0 || row >= childCount(parent)) {
        return -1;
    }
    if (parent == -1) {
        return t.topLevel[static_cast<std::size_t>(row)];
    }
    const Impl::ChildIndex& index = t.children();
    return index
        .items[index.start[static_cast<std::size_t>(parent)] + static_cast<std::size_t>(row)];
}

// Siblings are kept in item-index order, so an item's row is found by halving.
int CatalogTree::rowOf(int i) const {
    const Impl& t = *impl_;
    if (!t.has(i)) {
        return -1;
    }
    std::span<const std::int32_t> siblings = t.topLevel;
    if (std::int32_t p = t.parent(i); p >= 0) {
        const Impl::ChildIndex& index = t.children();
        siblings = std::span(index.items)
                       .subspan(index.start[static_cast<std::size_t>(p)],
                                index.start[static_cast<std::size_t>(p) + 1] -
                                    index.start[static_cast<std::size_t>(p)]);
    }
    return static_cast<int>(std::lower_bound(siblings.begin(), siblings.end(), i) -
                            siblings.begin());
}

std::string_view CatalogTree::records() const {
    return impl_->buffer;
}

std::size_t CatalogTree::recordStart(int i) const {
    return impl_->recordStart[static_cast<std::size_t>(std::clamp(i, 0, itemCount()))];
}

std::span<const TitleSpelling> CatalogTree::titleSpellings() const {
    const Impl& t = *impl_;
    if (!t.spellings) {
        std::vector<TitleSpelling> spellings(static_cast<std::size_t>(t.count()));
        for (int i = 0; i < t.count(); ++i) {
            spellings[static_cast<std::size_t>(i)] = titleSpelling(itemText(i));
        }
        t.spellings.emplace(std::move(spellings));
    }
    return *t.spellings;
}

std::span<const std::uint32_t> CatalogTree::recordStarts() const {
    return impl_->recordStart;
}

int CatalogTree::currentItem() const {
    return impl_->current;
}

void CatalogTree::setCurrentItem(int i) {
    Impl& t = *impl_;
    t.remembered = i;
    t.current = t.has(i) ? i : -1;
    if (t.observer != nullptr) {
        t.observer->currentItemChanged(t.current);
    }
}

void CatalogTree::selectByUser(int i) {
    impl_->current = impl_->has(i) ? i : -1;
}

void CatalogTree::setExpanded(int i, bool expanded) {
    Impl& t = *impl_;
    if (!t.has(i)) {
        return;
    }
    std::uint32_t flags = t.flags(i);
    flags = expanded ? flags | kFlagExpanded : flags & ~kFlagExpanded;
    storeInt32(t.fields(i) + kFlagsOffset, flags);
}

void CatalogTree::addItem(std::string_view text, int image, int selectedImage, std::int32_t value,
                          bool bold) {
    Impl& t = *impl_;
    text = text.substr(0, text.find('\0'));
    if (t.buffer.size() + text.size() + kRecordOverhead >
        std::numeric_limits<std::uint32_t>::max()) {
        return;
    }
    std::int32_t item = t.count();
    if (t.observer != nullptr) {
        t.observer->itemsAboutToBeAppended(item, 1);
    }
    appendCatalogRecord(t.buffer, {text, image, selectedImage, value, bold ? kFlagBold : 0u, 1});
    t.recordStart.push_back(static_cast<std::uint32_t>(t.buffer.size()));
    t.setParent(item, -1);
    t.topLevel.push_back(item);
    if (t.childIndex) {
        t.childIndex->start.push_back(t.childIndex->start.back());
    }
    if (t.spellings) {
        t.spellings->push_back(titleSpelling(itemText(item)));
    }
    if (t.observer != nullptr) {
        t.observer->itemsAppended(item, 1);
    }
}

}  // namespace lantu
