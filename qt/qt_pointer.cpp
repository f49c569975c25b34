#include "qt/qt_pointer.h"

#include <QWidget>

namespace lantu {
namespace {

qint64 area(const QWidget* w) {
    return qint64(w->width()) * w->height();
}

std::optional<Control> controlNamed(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    for (const ControlDesign& d : mainWindowDesign()) {
        if (d.name == std::string_view(utf8.constData(), utf8.size())) {
            return d.id;
        }
    }
    return std::nullopt;
}

}  // namespace

QWidget* widgetUnder(QWidget* window, QPoint position) {
    QWidget* reported = window->childAt(position);
    if (!reported) {
        return window;
    }
    QWidget* parent = reported->parentWidget();
    const QPoint point = parent->mapFrom(window, position);
    const QObjectList& siblings = parent->children();  // bottom of the stack first
    QWidget* choice = reported;
    for (qsizetype i = siblings.indexOf(reported) - 1; i >= 0; --i) {
        if (!siblings[i]->isWidgetType()) {
            continue;
        }
        auto* sibling = static_cast<QWidget*>(siblings[i]);
        if (!sibling->isWindow() && sibling->isVisible() && sibling->geometry().contains(point) &&
            area(sibling) < area(choice)) {
            choice = sibling;
        }
    }
    return choice;
}

// Looked up where the pointer is now: a control may have moved under a
// pointer that stayed still.
std::optional<Control> QtPointer::controlUnderPointer() {
    QWidget* window = watch_.windowUnderPointer();
    if (!window) {
        return std::nullopt;
    }
    const QWidget* w = widgetUnder(window, window->mapFromGlobal(watch_.position()).toPoint());
    return controlNamed(w->objectName());
}

}  // namespace lantu
