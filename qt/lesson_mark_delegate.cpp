/*
 * Paints a lesson's played or finished picture ahead of a catalog item, reading the mark from the
 * model's mark role. paint and sizeHint both go through markPicture, so an unmarked item keeps the
 * plain delegate's painting and size, and a marked one is widened by exactly the room the mark
 * takes.
 */
#include "qt/lesson_mark_delegate.h"

#include <QApplication>
#include <QPainter>

#include "qt/catalog_tree_model.h"
#include "viewer/learning_ports.h"

namespace lantu::qt {
namespace {

constexpr int kMarkSize = 16;
constexpr int kMarkGap = 2;
// Room the mark takes at the row's left: a 16-pixel picture with a 2-pixel gap on each side, 20
// pixels in all.
constexpr int kMarkWidth = kMarkSize + 2 * kMarkGap;

}  // namespace

LessonMarkDelegate::LessonMarkDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      played_(QStringLiteral(":/lesson_marks/played.png")),
      finished_(QStringLiteral(":/lesson_marks/finished.png")) {}

const QPixmap* LessonMarkDelegate::markPicture(const QModelIndex& index) const {
    // A role value that is none of the three marks falls out of the switch to null and is drawn
    // unmarked.
    switch (static_cast<LessonMark>(index.data(CatalogTreeModel::kMarkRole).toInt())) {
        case LessonMark::Played:
            return &played_;
        case LessonMark::Finished:
            return &finished_;
        case LessonMark::None:
            break;
    }
    return nullptr;
}

void LessonMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QPixmap* mark = markPicture(index);
    if (mark == nullptr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's selection reaches under the mark too.
    QStyleOptionViewItem whole = option;
    initStyleOption(&whole, index);
    // Text and icon are cleared so this pass draws only the row's background panel.
    whole.text.clear();
    whole.icon = QIcon();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &whole, painter, widget);
    // The mark is centred vertically: in a 20-pixel row it sits (20 - 16) / 2 = 2 pixels below the
    // top.
    const QRect place(option.rect.left() + kMarkGap,
                      option.rect.top() + (option.rect.height() - kMarkSize) / 2, kMarkSize,
                      kMarkSize);
    painter->drawPixmap(place, *mark);
    QStyleOptionViewItem rest = option;
    // The item's own icon and text are then drawn in what remains to the right of the mark.
    rest.rect.setLeft(option.rect.left() + kMarkWidth);
    QStyledItemDelegate::paint(painter, rest, index);
}

QSize LessonMarkDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (markPicture(index) != nullptr) {
        size.rwidth() += kMarkWidth;
    }
    return size;
}

}  // namespace lantu::qt
