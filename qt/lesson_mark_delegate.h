#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace lantu::qt {

// Draws the learning record's mark of a lesson, a small picture before the
// item's own; an unmarked item is drawn exactly as without it.
class LessonMarkDelegate : public QStyledItemDelegate {
public:
    explicit LessonMarkDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QPixmap* markPicture(const QModelIndex& index) const;

    QPixmap played_;
    QPixmap finished_;
};

}  // namespace lantu::qt
