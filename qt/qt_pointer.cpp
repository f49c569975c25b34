#include "qt/qt_pointer.h"

#include <QApplication>
#include <QCursor>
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

QWidget* widgetUnder(QPoint globalPosition) {
    QWidget* reported = QApplication::widgetAt(globalPosition);
    if (!reported || reported->isWindow()) {
        return reported;
    }
    QWidget* parent = reported->parentWidget();
    const QPoint point = parent->mapFromGlobal(globalPosition);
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

std::optional<Control> QtPointer::controlUnderPointer() {
    const QWidget* w = widgetUnder(QCursor::pos());
    return w ? controlNamed(w->objectName()) : std::nullopt;
}

}  // namespace lantu
