#pragma once

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include "qt/clickable_label.h"

namespace lantu::qt {

// The announcement ticker's label, which moves a pixel several times a
// second. It looks exactly as a label with its text does, but it is opaque,
// so that a move copies what is already drawn, and it draws its text once
// into a picture, so that what a move uncovers is copied from that picture
// instead of laid out and shaped again.
class TickerLabel : public ClickableLabel {
    Q_OBJECT

public:
    TickerLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the picture shows; drawn again once any of it changes.
    struct Drawn {
        QString text;
        QFont font;
        QPalette palette;
        QSize size;
        qreal pixelRatio = 0;
        bool enabled = false;
        Qt::Alignment alignment;
        bool operator==(const Drawn&) const = default;
    };

    Drawn now() const;
    void draw(const Drawn& drawn);

    Drawn drawn_;
    QPixmap picture_;
};

}  // namespace lantu::qt
