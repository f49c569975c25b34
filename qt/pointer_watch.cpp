#include "qt/pointer_watch.h"

#include <QApplication>
#include <QDropEvent>
#include <QWidget>

namespace lantu {
namespace {

QWindow* topLevelOf(QWindow* window) {
    while (QWindow* parent = window->parent()) {
        window = parent;
    }
    return window;
}

bool holds(const QWidget* window, QPointF position) {
    return window != nullptr && window->isVisible() &&
           window->geometry().contains(position.toPoint());
}

}  // namespace

PointerWatch::PointerWatch() {
    qApp->installEventFilter(this);
}

PointerWatch::~PointerWatch() {
    qApp->removeEventFilter(this);
}

QWidget* PointerWatch::windowUnderPointer() const {
    if (window_.isNull()) {
        return nullptr;
    }
    if (QWidget* entered = QWidget::find(window_->winId()); holds(entered, position_)) {
        return entered;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (holds(w, position_)) {
            return w;
        }
    }
    return nullptr;
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType()) {
        return false;
    }
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            saw(window, static_cast<QSinglePointEvent*>(event)->globalPosition());
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            saw(window, window->mapToGlobal(static_cast<QDropEvent*>(event)->position()));
            break;
        case QEvent::Leave:
        case QEvent::DragLeave:
            left(window);
            break;
        default:
            break;
    }
    return false;
}

void PointerWatch::saw(QWindow* window, QPointF position) {
    window_ = topLevelOf(window);
    position_ = position;
}

// The pointer may enter the next window before it is told it left this one.
void PointerWatch::left(QWindow* window) {
    if (topLevelOf(window) == window_) {
        window_ = nullptr;
    }
}

}  // namespace lantu
