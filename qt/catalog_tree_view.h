#pragma once

#include <QTreeView>

#include "catalog/catalog_tree.h"
#include "qt/catalog_tree_model.h"

namespace lantu::qt {

// 树型框1 or 树型框2: a tree view that shows a CatalogTree, follows its changes
// and writes the user's selecting and expanding back into it.
class CatalogTreeView : public QTreeView, private CatalogTree::Observer {
    Q_OBJECT

public:
    enum class Lines { WithRootLines, None };

    CatalogTreeView(CatalogTree& tree, QWidget* parent = nullptr,
                    Lines lines = Lines::WithRootLines);
    ~CatalogTreeView() override;

    // The learning record's marks, drawn beside the items' own pictures.
    void setMarks(std::function<LessonMark(int item)> marks);
    void markChanged(int item) { model_.markChanged(item); }

signals:
    // Event 0 of the tree: the selected item changed, whatever changed it.
    void itemSelectionChanged();
    // Event 1: a double-click anywhere in the tree, after the tree's own
    // expanding or collapsing.
    void itemDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void contentAboutToBeReset() override;
    void contentReset() override;
    void itemsAboutToBeAppended(int firstIndex, int count) override;
    void itemsAppended(int firstIndex, int count) override;
    void currentItemChanged(int index) override;

    void restoreExpandedItems();
    void selectionChangedByView();
    int shownSelection() const;

    CatalogTree& tree_;
    CatalogTreeModel model_;
    bool followingTree_ = false;
};

}  // namespace lantu::qt
