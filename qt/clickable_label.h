#pragma once

#include <QLabel>

namespace lantu::qt {

// The labels and picture boxes of the window: a label that reports clicks.
// Its text is shown as it stands, never read as markup: catalog titles and
// announcements come from outside.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    ClickableLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace lantu::qt
