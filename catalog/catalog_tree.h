#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/bytes.h"
#include "catalog/title_spelling.h"

namespace lantu {

// The tree of a catalog as both trees of the viewer hold it. Items are
// addressed by item index: the zero-based pre-order position, -1 for none.
// Operations on an index outside the tree give neutral results.
class CatalogTree {
public:
    // Told about changes so that a view can follow; the tree works without one.
    // A change is announced before it is made, while the tree is still as the
    // view knows it, and reported once it is done.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void contentAboutToBeReset() {}
        virtual void contentReset() = 0;
        // Top-level items appended at the end; firstIndex is the item index of the first.
        virtual void itemsAboutToBeAppended(int /*firstIndex*/, int /*count*/) {}
        virtual void itemsAppended(int firstIndex, int count) = 0;
        virtual void currentItemChanged(int index) = 0;
    };

    CatalogTree();
    ~CatalogTree();
    CatalogTree(const CatalogTree&) = delete;
    CatalogTree& operator=(const CatalogTree&) = delete;

    void setObserver(Observer* observer);

    // The tree adopts the content's buffer: a catalog of tens of megabytes is
    // not copied. The const form copies, for callers that keep theirs.
    void setContent(Bytes&& content);
    void setContent(const Bytes& content);
    Bytes getContent() const;

    int itemCount() const;
    std::string_view itemText(int i) const;  // GBK; valid until the tree changes
    int itemImage(int i) const;
    int itemSelectedImage(int i) const;
    std::int32_t itemValue(int i) const;
    bool itemIsBold(int i) const;
    bool itemIsExpanded(int i) const;
    int itemStateImage(int i) const;
    bool itemHasChildren(int i) const;
    int parentItem(int i) const;

    // For a lazy view: the children of an item (-1: the top level), each in
    // O(1), and an item's row among its siblings in O(log siblings). The first
    // call that needs the children of an item indexes them all, so even the
    // const calls are for one thread at a time.
    int childCount(int parent) const;
    int child(int parent, int row) const;
    int rowOf(int i) const;

    // For scanning all titles at once: the items' records laid end to end in
    // item-index order (texts whole, the depth word holding the item's parent,
    // the other fields as read), and where item i's record starts in them;
    // recordStart(itemCount()) is their end. recordStarts() holds them all,
    // for reading ahead of the items a search will look at.
    std::string_view records() const;
    std::size_t recordStart(int i) const;
    std::span<const std::uint32_t> recordStarts() const;

    // For the pinyin search: each item's titleSpelling, by item index. Made
    // on the first call and kept, as the children are, until the content is
    // set again; an added item adds its own.
    std::span<const TitleSpelling> titleSpellings() const;

    // The live selection, as the user left it.
    int currentItem() const;
    // Selects item i (nothing when there is none) and remembers i for the next setContent.
    void setCurrentItem(int i);
    // The user's own selection and expanding, written back by the view.
    void selectByUser(int i);
    void setExpanded(int i, bool expanded);

    void addItem(std::string_view text, int image, int selectedImage, std::int32_t value,
                 bool bold);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lantu
