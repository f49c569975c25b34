#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>
#include <array>
#include <functional>

#include "catalog/catalog_tree.h"

// Declared here rather than included: moc cannot read the control names.
namespace lantu {
enum class LessonMark;
}  // namespace lantu

namespace lantu::qt {

// A lazy item model over a CatalogTree: an index carries the item index, and
// texts, pictures and fonts are made only for the rows a view asks for, so a
// catalog of any size opens at once.
class CatalogTreeModel : public QAbstractItemModel {
public:
    explicit CatalogTreeModel(const CatalogTree& tree, QObject* parent = nullptr);

    QModelIndex indexOf(int item) const;
    static int itemOf(const QModelIndex& index);
    void setBoldFont(const QFont& font) { boldFont_ = font; }

    // Following the tree: begin while it is still unchanged, end once it has changed.
    void beginContentReset();
    void endContentReset();
    void beginAppending(int count);
    void endAppending();
    void selectionMoved(int item);

    // The learning record's mark of an item, under kMarkRole and as its
    // accessible description; -1 tells every item's.
    static constexpr int kMarkRole = Qt::UserRole + 1;
    void setMarks(std::function<LessonMark(int item)> marks) { marks_ = std::move(marks); }
    void markChanged(int item);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant picture(int item) const;

    const CatalogTree& tree_;
    std::array<QIcon, 6> pictures_;
    QFont boldFont_;
    int selected_;  // the item whose selected image is shown
    std::function<LessonMark(int item)> marks_;
};

}  // namespace lantu::qt
