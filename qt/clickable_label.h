#pragma once

#include <QLabel>

namespace lantu::qt {

// The labels and picture boxes of the window: a label that reports clicks.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace lantu::qt
