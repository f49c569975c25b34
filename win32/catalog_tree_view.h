#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <vector>

#include "catalog/catalog_tree.h"
#include "viewer/learning_ports.h"
#include "win32/dpi_scale.h"

namespace lantu::win32 {

// 树型框1 or 树型框2: a tree view that shows a CatalogTree lazily, follows its
// changes and writes the user's selecting and expanding back into it. Only
// the top level is inserted at once; a chapter's items are inserted when it
// first expands, so a catalog of a million lessons shows at once.
class CatalogTreeView : private CatalogTree::Observer {
public:
    CatalogTreeView(HWND treeView, CatalogTree& tree, DpiScale scale);
    ~CatalogTreeView() override;
    CatalogTreeView(const CatalogTreeView&) = delete;
    CatalogTreeView& operator=(const CatalogTreeView&) = delete;

    HWND handle() const { return hwnd_; }
    // The pictures of the items at the window's scale.
    void setScale(DpiScale scale);

    // Opens the current item when closed, closes it when open.
    void toggleCurrentItem();

    // The learning record's marks, as the items' state images (1: seen,
    // 2: watched to the end); the state image list comes with the first mark,
    // so a tree without marks looks as it always did. `item` -1: every item's.
    void setMarks(std::function<LessonMark(int item)> marks) { marks_ = std::move(marks); }
    void markChanged(int item);

    // The tree view's WM_NOTIFY messages.
    LRESULT notify(const NMHDR& header);

    // The selected item changed, whatever changed it. A double-click goes to
    // the main window as kTreeDoubleClicked, after the tree's own expanding
    // or collapsing.
    std::function<void()> selectionChanged;

private:
    void contentReset() override;
    void itemsAppended(int firstIndex, int count) override;
    void currentItemChanged(int index) override;

    // The tree view's item for a catalog item, inserting what leads to it.
    HTREEITEM itemHandle(int item);
    HTREEITEM insertItem(int item, HTREEITEM parent);
    void insertChildrenOnce(int item, HTREEITEM handle);
    void restoreExpandedItems();
    int shownSelection() const;
    static int itemOf(const TVITEMW& item);

    HWND hwnd_;
    CatalogTree& tree_;
    std::vector<HTREEITEM> handles_;  // by item index; null until inserted
    bool followingTree_ = false;
    std::function<LessonMark(int item)> marks_;
    DpiScale scale_;
    bool markImagesSet_ = false;
};

// The tree's image list, in its index order; made once for each scale,
// shared by both trees.
HIMAGELIST catalogImages(DpiScale scale);
HIMAGELIST markImages(DpiScale scale);

}  // namespace lantu::win32
