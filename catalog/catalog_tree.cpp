#include "catalog/catalog_tree.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "catalog/catalog_record.h"

namespace lantu {

// The tree keeps its items' records in one buffer, in item-index order, and
// indexes into it: a catalog of a million titles stays one allocation of its
// own size plus a few integers per item. Item i's record runs from
// recordStart[i] to recordStart[i + 1]; its flags word in the buffer holds the
// live bold, expanded and state-image bits.
struct CatalogTree::Impl {
    Bytes buffer;
    std::vector<std::uint32_t> recordStart{0};
    std::vector<std::int32_t> parent;
    std::vector<std::int32_t> row;
    // Item i's children are children[childStart[i]] up to children[childStart[i + 1]].
    std::vector<std::uint32_t> childStart{0};
    std::vector<std::int32_t> children;
    std::vector<std::int32_t> topLevel;
    int current = -1;
    int remembered = 0;
    Observer* observer = nullptr;

    int count() const { return static_cast<int>(parent.size()); }
    bool has(int i) const { return i >= 0 && i < count(); }
    const char* fields(int i) const {
        return buffer.data() + recordStart[static_cast<std::size_t>(i) + 1] - kRecordFieldsSize;
    }
    char* flagsWord(int i) {
        return buffer.data() + recordStart[static_cast<std::size_t>(i) + 1] - kRecordFieldsSize +
               kFlagsOffset;
    }
    std::uint32_t flags(int i) const {
        return static_cast<std::uint32_t>(loadInt32(fields(i) + kFlagsOffset));
    }

    void clear();
    std::size_t readLevels(std::string_view content);
    void indexChildren();
};

// Releases the memory too: a small catalog after a big one should not keep the big one's share.
void CatalogTree::Impl::clear() {
    buffer = Bytes();
    recordStart = {0};
    parent = {};
    row = {};
    childStart = {0};
    children = {};
    topLevel = {};
    current = -1;
}

// The level procedure, with the levels it would recurse through kept on a
// stack so that deep nesting cannot exhaust the call stack. A level holds its
// parent, its depth once the first record fixed it, its last item and how many
// children that item has so far (a later level under the same item goes on
// counting its rows). Stops at the end of the content, at a record the content
// ends inside, or at a record shallower than the top level's; returns the
// position where reading stopped. Records come out in pre-order, so item i is
// the i-th record read.
std::size_t CatalogTree::Impl::readLevels(std::string_view content) {
    struct Level {
        std::int32_t parent;
        std::int32_t nextRow;
        bool depthSet = false;
        std::int32_t depth = 0;
        std::int32_t last = -1;
        std::int32_t childrenOfLast = 0;
    };
    std::vector<Level> levels{{-1, 0}};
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
            parent.push_back(level.parent);
            row.push_back(level.nextRow++);
            childStart.push_back(0);
            if (level.parent < 0) {
                topLevel.push_back(item);
            } else {
                ++childStart[static_cast<std::size_t>(level.parent) + 1];
            }
            recordStart.push_back(static_cast<std::uint32_t>(next));
            level.last = item;
            level.childrenOfLast = 0;
            pos = next;
        } else if (record->depth > level.depth) {
            levels.push_back({level.last, level.childrenOfLast});
        } else {
            std::int32_t rows = level.nextRow;
            levels.pop_back();
            if (levels.empty()) {
                break;
            }
            levels.back().childrenOfLast = rows;
        }
    }
    return pos;
}

// childStart holds each item's child count one place to its right; summing
// turns the counts into starts, then every child goes to its parent's row.
void CatalogTree::Impl::indexChildren() {
    for (std::size_t i = 1; i < childStart.size(); ++i) {
        childStart[i] += childStart[i - 1];
    }
    children.resize(childStart.back());
    for (std::size_t i = 0; i < parent.size(); ++i) {
        if (parent[i] >= 0) {
            children[childStart[static_cast<std::size_t>(parent[i])] +
                     static_cast<std::size_t>(row[i])] = static_cast<std::int32_t>(i);
        }
    }
}

CatalogTree::CatalogTree() : impl_(std::make_unique<Impl>()) {}
CatalogTree::~CatalogTree() = default;

void CatalogTree::setObserver(Observer* observer) {
    impl_->observer = observer;
}

void CatalogTree::setContent(std::string_view content) {
    Impl& t = *impl_;
    if (t.observer != nullptr) {
        t.observer->contentAboutToBeReset();
    }
    t.clear();
    // Offsets are 32-bit; a record that would start past 4 GiB is not read.
    content = content.substr(0, std::numeric_limits<std::uint32_t>::max());
    std::size_t used = t.readLevels(content);
    t.buffer.assign(content.substr(0, used));
    t.indexChildren();
    if (t.has(t.remembered)) {
        t.current = t.remembered;
    }
    if (t.observer != nullptr) {
        t.observer->contentReset();
        t.observer->currentItemChanged(t.current);
    }
}

Bytes CatalogTree::getContent() const {
    const Impl& t = *impl_;
    Bytes content(t.buffer.size(), '\0');
    char* out = content.data();
    std::vector<std::int32_t> depth(t.parent.size());
    for (int i = 0; i < t.count(); ++i) {
        std::int32_t p = t.parent[static_cast<std::size_t>(i)];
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

bool CatalogTree::itemHasChildren(int i) const {
    return i != -1 && childCount(i) > 0;
}

int CatalogTree::parentItem(int i) const {
    return impl_->has(i) ? impl_->parent[static_cast<std::size_t>(i)] : -1;
}

int CatalogTree::childCount(int parent) const {
    const Impl& t = *impl_;
    if (parent == -1) {
        return static_cast<int>(t.topLevel.size());
    }
    if (!t.has(parent)) {
        return 0;
    }
    auto p = static_cast<std::size_t>(parent);
    return static_cast<int>(t.childStart[p + 1] - t.childStart[p]);
}

int CatalogTree::child(int parent, int row) const {
    const Impl& t = *impl_;
    if (row < 0 || row >= childCount(parent)) {
        return -1;
    }
    if (parent == -1) {
        return t.topLevel[static_cast<std::size_t>(row)];
    }
    return t
        .children[t.childStart[static_cast<std::size_t>(parent)] + static_cast<std::size_t>(row)];
}

int CatalogTree::rowOf(int i) const {
    return impl_->has(i) ? impl_->row[static_cast<std::size_t>(i)] : -1;
}

std::string_view CatalogTree::records() const {
    return impl_->buffer;
}

std::size_t CatalogTree::recordStart(int i) const {
    return impl_->recordStart[static_cast<std::size_t>(std::clamp(i, 0, itemCount()))];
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
    storeInt32(t.flagsWord(i), flags);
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
    t.parent.push_back(-1);
    t.row.push_back(static_cast<std::int32_t>(t.topLevel.size()));
    t.topLevel.push_back(item);
    t.childStart.push_back(t.childStart.back());
    if (t.observer != nullptr) {
        t.observer->itemsAppended(item, 1);
    }
}

}  // namespace lantu
