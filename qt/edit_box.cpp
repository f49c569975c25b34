#include "qt/edit_box.h"

#include <QEvent>

#include "qt/look.h"

namespace lantu::qt {

EditBox::EditBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

// The style sheet engine counts a box whose rule has padding transparent and
// says so each time it polishes the box, so the box says otherwise after it.
bool EditBox::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        setAttribute(Qt::WA_OpaquePaintEvent, flatLookApplied());
    }
    return handled;
}

}  // namespace lantu::qt
