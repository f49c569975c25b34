#include "win32/catalog_tree_view.h"

#include <initguid.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <map>
#include <string>

#include "base/text_codec.h"
#include "base/utf16.h"
#include "viewer/learning_handlers.h"
#include "win32/picture.h"
#include "win32/resource_ids.h"
#include "win32/window_messages.h"

namespace lantu::win32 {
namespace {

constexpr int kImageCount = 6;
constexpr int kImageSize = 16;

// Holds the view's own notices on the way through a change made by the tree
// itself, so the view does not write it back.
class Following {
public:
    explicit Following(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Following() { flag_ = before_; }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

HIMAGELIST catalogImages(DpiScale scale) {
    static std::map<int, HIMAGELIST> lists;  // by DPI
    HIMAGELIST& list = lists[scale.dpi()];
    if (list == nullptr) {
        const int size = scale.toPhysical(kImageSize);
        list = ImageList_Create(size, size, ILC_COLOR32, kImageCount, 0);
        for (int k = 0; k < kImageCount; ++k) {
            const Picture picture(pictureResource(LANTU_PICTURE_TREE_FIRST + k), scale);
            ImageList_Add(list, picture.bitmap(), nullptr);
        }
    }
    return list;
}

namespace {

// What assistive technology reads as an item's description: the tree view
// has none of its own, so it is annotated on the item's accessible object.
void describeItem(HWND tree, HTREEITEM item, LessonMark mark) {
    static Microsoft::WRL::ComPtr<IAccPropServices> annotations = [] {
        Microsoft::WRL::ComPtr<IAccPropServices> services;
        CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void**>(services.GetAddressOf()));
        return services;
    }();
    if (!annotations) {
        return;
    }
    const DWORD child = TreeView_MapHTREEITEMToAccID(tree, item);
    MSAAPROPID description = PROPID_ACC_DESCRIPTION;
    if (mark == LessonMark::None) {
        annotations->ClearHwndProps(tree, static_cast<DWORD>(OBJID_CLIENT), child, &description, 1);
        return;
    }
    std::wstring text = widen(markDescription(mark));
    annotations->SetHwndPropStr(tree, static_cast<DWORD>(OBJID_CLIENT), child, description,
                                text.c_str());
}

}  // namespace

// The state images of the learning record's marks: none, seen, watched to the end.
HIMAGELIST markImages(DpiScale scale) {
    static std::map<int, HIMAGELIST> lists;  // by DPI
    HIMAGELIST& list = lists[scale.dpi()];
    if (list == nullptr) {
        const int size = scale.toPhysical(kImageSize);
        list = ImageList_Create(size, size, ILC_COLOR32, 3, 0);
        const Picture none(pictureResource(LANTU_PICTURE_MARK_PLAYED), scale);
        ImageList_Add(list, none.bitmap(), nullptr);
        for (int k = 0; k < 2; ++k) {
            const Picture picture(pictureResource(LANTU_PICTURE_MARK_PLAYED + k), scale);
            ImageList_Add(list, picture.bitmap(), nullptr);
        }
    }
    return list;
}

CatalogTreeView::CatalogTreeView(HWND treeView, CatalogTree& tree, DpiScale scale)
    : hwnd_(treeView), tree_(tree) {
    setScale(scale);
    tree_.setObserver(this);
    contentReset();
}

void CatalogTreeView::setScale(DpiScale scale) {
    scale_ = scale;
    TreeView_SetImageList(hwnd_, catalogImages(scale), TVSIL_NORMAL);
    if (markImagesSet_) {
        TreeView_SetImageList(hwnd_, markImages(scale), TVSIL_STATE);
    }
}

void CatalogTreeView::markChanged(int item) {
    if (!marks_) {
        return;
    }
    for (std::size_t i = 0; i < handles_.size(); ++i) {
        if (handles_[i] == nullptr || (item >= 0 && static_cast<int>(i) != item)) {
            continue;
        }
        const LessonMark mark = marks_(static_cast<int>(i));
        if (mark == LessonMark::None && !markImagesSet_) {
            continue;
        }
        if (!markImagesSet_) {
            markImagesSet_ = true;
            TreeView_SetImageList(hwnd_, markImages(scale_), TVSIL_STATE);
        }
        TreeView_SetItemState(hwnd_, handles_[i], INDEXTOSTATEIMAGEMASK(static_cast<UINT>(mark)),
                              TVIS_STATEIMAGEMASK);
        describeItem(hwnd_, handles_[i], mark);
    }
}

CatalogTreeView::~CatalogTreeView() {
    tree_.setObserver(nullptr);
}

int CatalogTreeView::itemOf(const TVITEMW& item) {
    return item.hItem == nullptr ? -1 : static_cast<int>(item.lParam);
}

HTREEITEM CatalogTreeView::insertItem(int item, HTREEITEM parent) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    TVITEMW& t = insert.item;
    t.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    // The text goes in with the item: a text asked for by callback is asked
    // for again, one notice per item, each time the tree view lays itself out.
    std::wstring text = widen(gbkToUtf8Lossy(tree_.itemText(item)));
    t.pszText = text.data();
    t.lParam = item;
    t.cChildren = tree_.itemHasChildren(item) ? 1 : 0;
    t.iImage = tree_.itemImage(item);
    t.iSelectedImage = tree_.itemSelectedImage(item);
    t.state = tree_.itemIsBold(item) ? TVIS_BOLD : 0;
    t.stateMask = TVIS_BOLD;
    HTREEITEM handle = TreeView_InsertItem(hwnd_, &insert);
    handles_[static_cast<std::size_t>(item)] = handle;
    if (marks_ && marks_(item) != LessonMark::None) {
        markChanged(item);
    }
    return handle;
}

// `handle` shows `item` (TVI_ROOT for the top level, item -1).
void CatalogTreeView::insertChildrenOnce(int item, HTREEITEM handle) {
    const int count = tree_.childCount(item);
    if (count == 0 || tree_.child(item, 0) < 0 ||
        handles_[static_cast<std::size_t>(tree_.child(item, 0))] != nullptr) {
        return;
    }
    for (int row = 0; row < count; ++row) {
        insertItem(tree_.child(item, row), handle);
    }
}

HTREEITEM CatalogTreeView::itemHandle(int item) {
    if (item < 0 || item >= static_cast<int>(handles_.size())) {
        return nullptr;
    }
    std::vector<int> chain;
    for (int i = item; i >= 0 && handles_[static_cast<std::size_t>(i)] == nullptr;
         i = tree_.parentItem(i)) {
        chain.push_back(tree_.parentItem(i));
    }
    for (auto parent = chain.rbegin(); parent != chain.rend(); ++parent) {
        insertChildrenOnce(*parent,
                           *parent < 0 ? TVI_ROOT : handles_[static_cast<std::size_t>(*parent)]);
    }
    return handles_[static_cast<std::size_t>(item)];
}

// The tree view tells of an item's first expanding only, so the state is
// written back here rather than left to the notification.
void CatalogTreeView::toggleCurrentItem() {
    const int item = tree_.currentItem();
    if (item < 0 || !tree_.itemHasChildren(item)) {
        return;
    }
    const HTREEITEM handle = itemHandle(item);
    insertChildrenOnce(item, handle);
    TreeView_Expand(hwnd_, handle, TVE_TOGGLE);
    tree_.setExpanded(item,
                      (TreeView_GetItemState(hwnd_, handle, TVIS_EXPANDED) & TVIS_EXPANDED) != 0);
}

LRESULT CatalogTreeView::notify(const NMHDR& header) {
    switch (header.code) {
        case TVN_ITEMEXPANDINGW: {
            const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
            if ((change.action & TVE_EXPAND) != 0) {
                insertChildrenOnce(itemOf(change.itemNew), change.itemNew.hItem);
            }
            return FALSE;
        }
        case TVN_ITEMEXPANDEDW: {
            const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
            tree_.setExpanded(itemOf(change.itemNew), (change.action & TVE_EXPAND) != 0);
            return 0;
        }
        case TVN_SELCHANGEDW: {
            if (followingTree_) {
                return 0;
            }
            const auto& change = reinterpret_cast<const NMTREEVIEWW&>(header);
            tree_.selectByUser(itemOf(change.itemNew));
            if (selectionChanged) {
                selectionChanged();
            }
            return 0;
        }
        case NM_DBLCLK:
            PostMessageW(GetAncestor(hwnd_, GA_ROOT), kTreeDoubleClicked, 0,
                         reinterpret_cast<LPARAM>(hwnd_));
            return 0;
        default:
            return 0;
    }
}

void CatalogTreeView::contentReset() {
    Following following(followingTree_);
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    TreeView_DeleteAllItems(hwnd_);
    handles_.assign(static_cast<std::size_t>(tree_.itemCount()), nullptr);
    insertChildrenOnce(-1, TVI_ROOT);
    restoreExpandedItems();
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// Only a chapter can stay open, so only chapters are expanded here.
void CatalogTreeView::restoreExpandedItems() {
    const int count = tree_.itemCount();
    for (int item = 0; item < count; ++item) {
        if (tree_.itemIsExpanded(item) && tree_.itemHasChildren(item)) {
            TreeView_Expand(hwnd_, itemHandle(item), TVE_EXPAND);
        }
    }
}

void CatalogTreeView::itemsAppended(int firstIndex, int count) {
    Following following(followingTree_);
    handles_.resize(static_cast<std::size_t>(tree_.itemCount()), nullptr);
    for (int item = firstIndex; item < firstIndex + count; ++item) {
        insertItem(item, TVI_ROOT);
    }
}

// Selecting by index also brings the item into sight, opening its chapters.
void CatalogTreeView::currentItemChanged(int index) {
    const bool changed = index != shownSelection();
    {
        Following following(followingTree_);
        HTREEITEM handle = itemHandle(index);
        TreeView_SelectItem(hwnd_, handle);
        if (handle != nullptr) {
            TreeView_EnsureVisible(hwnd_, handle);
        }
    }
    if (changed && selectionChanged) {
        selectionChanged();
    }
}

int CatalogTreeView::shownSelection() const {
    TVITEMW item{};
    item.mask = TVIF_PARAM;
    item.hItem = TreeView_GetSelection(hwnd_);
    if (item.hItem == nullptr || !TreeView_GetItem(hwnd_, &item)) {
        return -1;
    }
    return static_cast<int>(item.lParam);
}

}  // namespace lantu::win32
