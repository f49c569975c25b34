#include "qt/catalog_tree_model.h"

#include <QPixmap>

#include "base/text_codec.h"
#include "qt/qtext.h"
#include "viewer/learning_handlers.h"
#include "viewer/learning_ports.h"

namespace lantu::qt {
namespace {

// The image list, in its index order.
constexpr std::array<const char*, 6> kPictureFiles = {
    ":/catalog_images/0-play-mark.png",   ":/catalog_images/1-free.png",
    ":/catalog_images/2-trial.png",       ":/catalog_images/3-paid.png",
    ":/catalog_images/4-book-closed.png", ":/catalog_images/5-book-open.png",
};

// The same pixels in every mode, so a selected item shows its own selected
// image and not a tinted one.
QIcon untintedIcon(const char* file) {
    QPixmap pixmap(QString::fromLatin1(file));
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    icon.addPixmap(pixmap, QIcon::Active);
    return icon;
}

}  // namespace

CatalogTreeModel::CatalogTreeModel(const CatalogTree& tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), selected_(tree.currentItem()) {
    for (std::size_t k = 0; k < pictures_.size(); ++k) {
        pictures_[k] = untintedIcon(kPictureFiles[k]);
    }
    boldFont_.setBold(true);
}

QModelIndex CatalogTreeModel::indexOf(int item) const {
    int row = tree_.rowOf(item);
    return row < 0 ? QModelIndex() : createIndex(row, 0, static_cast<quintptr>(item));
}

int CatalogTreeModel::itemOf(const QModelIndex& index) {
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

void CatalogTreeModel::beginContentReset() {
    beginResetModel();
}

void CatalogTreeModel::endContentReset() {
    selected_ = tree_.currentItem();
    endResetModel();
}

// Items are appended at the top level, after its last row.
void CatalogTreeModel::beginAppending(int count) {
    const int row = tree_.childCount(-1);
    beginInsertRows({}, row, row + count - 1);
}

void CatalogTreeModel::endAppending() {
    endInsertRows();
}

void CatalogTreeModel::selectionMoved(int item) {
    int previous = selected_;
    selected_ = item;
    for (int changed : {previous, item}) {
        QModelIndex index = indexOf(changed);
        if (index.isValid()) {
            emit dataChanged(index, index, {Qt::DecorationRole});
        }
    }
}

void CatalogTreeModel::markChanged(int item) {
    if (item < 0) {
        emit layoutChanged();
        return;
    }
    if (QModelIndex index = indexOf(item); index.isValid()) {
        emit dataChanged(index, index, {kMarkRole, Qt::AccessibleDescriptionRole});
    }
}

QModelIndex CatalogTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || row >= rowCount(parent)) {
        return {};
    }
    return createIndex(row, 0, static_cast<quintptr>(tree_.child(itemOf(parent), row)));
}

QModelIndex CatalogTreeModel::parent(const QModelIndex& index) const {
    return indexOf(tree_.parentItem(itemOf(index)));
}

int CatalogTreeModel::rowCount(const QModelIndex& parent) const {
    return parent.column() > 0 ? 0 : tree_.childCount(itemOf(parent));
}

int CatalogTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool CatalogTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant CatalogTreeModel::data(const QModelIndex& index, int role) const {
    int item = itemOf(index);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return qtext(gbkToUtf8Lossy(tree_.itemText(item)));
        case Qt::DecorationRole:
            return picture(item);
        case Qt::FontRole:
            return tree_.itemIsBold(item) ? QVariant(boldFont_) : QVariant();
        case kMarkRole:
            return static_cast<int>(marks_ ? marks_(item) : LessonMark::None);
        case Qt::AccessibleDescriptionRole:
            if (marks_) {
                return qtext(markDescription(marks_(item)));
            }
            return {};
        default:
            return {};
    }
}

Qt::ItemFlags CatalogTreeModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant CatalogTreeModel::picture(int item) const {
    int k = item == selected_ ? tree_.itemSelectedImage(item) : tree_.itemImage(item);
    if (k < 0 || k >= static_cast<int>(pictures_.size())) {
        return {};
    }
    return pictures_[static_cast<std::size_t>(k)];
}

}  // namespace lantu::qt
