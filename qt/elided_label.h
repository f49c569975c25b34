#pragma once

#include <QLabel>

namespace lantu::qt {

// A one-line label that shows as much of its text as fits, cutting from the
// middle so that a file name keeps its beginning and its extension. The whole
// text stays its text (and so its accessible name).
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    ElidedLabel(int widest, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int widest_;
};

}  // namespace lantu::qt
