/*
 * Checks CatalogTree's reading and writing of content on fuzzer input. The bytes are loaded as
 * content, every index from -1 to the item count is probed for a consistent parent, row and child,
 * and the written content is then loaded into a second tree. The input's size also picks the
 * current item and an item to expand or collapse, so those settings vary too.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalog/catalog_tree.h"
#include "fuzz/fuzz_check.h"

using lantu::Bytes;
using lantu::CatalogTree;

// Every item a tree reads from content is consistent with its place in the
// tree, and content written by a tree reads back to the same content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view content(reinterpret_cast<const char*>(data), size);
    CatalogTree tree;
    // size % 7 - 1 runs from -1 to 5: a size of 10 picks item 2.
    tree.setCurrentItem(static_cast<int>(size % 7) - 1);
    tree.setContent(Bytes(content));
    const int count = tree.itemCount();
    require(tree.recordStart(count) == tree.records().size(), "records end at the last item");
    // The loop runs one past each end, -1 and count, so the calls below also meet indices outside
    // the items.
    for (int i = -1; i <= count; ++i) {
        const int parent = tree.parentItem(i);
        require(parent < std::max(i, 0), "a parent comes before its children");
        require(tree.itemHasChildren(i) == (i >= 0 && tree.childCount(i) > 0),
                "children as counted");
        if (i >= 0 && i < count) {
            require(tree.child(parent, tree.rowOf(i)) == i, "an item is its parent's child");
        }
        tree.itemText(i);
        tree.itemImage(i);
        tree.itemValue(i);
    }
    tree.setExpanded(static_cast<int>(size % 5) - 1, size % 2 == 0);
    const Bytes written = tree.getContent();
    // Written content may be at most 21 bytes per item longer than the input.
    require(written.size() <= content.size() + 21 * static_cast<std::size_t>(count),
            "written content no larger than read");

    CatalogTree again;
    again.setContent(written);
    require(again.itemCount() == count, "written content holds every item");
    // A second write of content already written gives the same bytes.
    require(again.getContent() == written, "written content reads back the same");
    return 0;
}
