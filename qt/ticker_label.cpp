#include "qt/ticker_label.h"

#include <QPainter>
#include <QStyle>

namespace lantu::qt {

// The picture covers the whole label and is opaque, so the toolkit need not
// fill the background first, and counts the label opaque when it moves.
TickerLabel::TickerLabel(const QString& text, QWidget* parent) : ClickableLabel(text, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TickerLabel::paintEvent(QPaintEvent*) {
    if (const Drawn wanted = now(); wanted != drawn_ || picture_.isNull()) {
        draw(wanted);
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

TickerLabel::Drawn TickerLabel::now() const {
    return {text(), font(), palette(), size(), devicePixelRatioF(), isEnabled(), alignment()};
}

// As a plain-text label draws itself, over the background it would show.
void TickerLabel::draw(const Drawn& wanted) {
    drawn_ = wanted;
    picture_ = QPixmap(wanted.size * wanted.pixelRatio);
    picture_.setDevicePixelRatio(wanted.pixelRatio);
    QPainter painter(&picture_);
    painter.fillRect(rect(), wanted.palette.brush(backgroundRole()));
    const Qt::LayoutDirection direction =
        wanted.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags =
        int(QStyle::visualAlignment(direction, wanted.alignment)) |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    painter.setFont(wanted.font);
    style()->drawItemText(&painter, contentsRect(), flags, wanted.palette, wanted.enabled,
                          wanted.text, foregroundRole());
}

}  // namespace lantu::qt
