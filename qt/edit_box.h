#pragma once

#include <QLineEdit>

namespace lantu::qt {

// The edit boxes of the window. The flat look paints them edge to edge, a
// border around a white background, so under it the toolkit counts them
// opaque: a box whose text changes colour twice a second is all that is drawn
// again, not the window and the picture box beneath it.
class EditBox : public QLineEdit {
    Q_OBJECT

public:
    EditBox(const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

}  // namespace lantu::qt
