#include "qt/window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWebEngineView>
#include <QWheelEvent>

#include "qt/full_screen.h"
#include "qt/key_codes.h"
#include "qt/main_window.h"
#include "viewer/keyboard_design.h"

namespace lantu::qt {

// On the application, so that the page's own widgets, which come and go with
// its renderer, are covered without being watched one by one. A wait's input
// filter, installed later, sees the events first and throws them away.
WindowKeys::WindowKeys(MainWindowView& view, QWebEngineView* player,
                       const FullScreenPlayer& fullScreen, ViewEvents& events)
    : QObject(&view), view_(view), player_(player), fullScreen_(fullScreen), events_(events) {
    QApplication::instance()->installEventFilter(this);
}

WindowKeys::~WindowKeys() {
    QApplication::instance()->removeEventFilter(this);
}

std::optional<KeyWindow> WindowKeys::keyWindowOf(const QWidget* widget) const {
    const QWidget* window = widget->window();
    if (window == &view_) {
        return KeyWindow::Main;
    }
    if (window == fullScreen_.window()) {
        return KeyWindow::FullScreen;
    }
    return std::nullopt;
}

bool WindowKeys::overPlayer(const QWidget* widget) const {
    return widget == player_ || player_->isAncestorOf(widget);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    const std::optional<KeyWindow> window = widget ? keyWindowOf(widget) : std::nullopt;
    if (!window) {
        return false;
    }
    std::optional<Shortcut> shortcut;
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        const bool control = wheel->modifiers().testFlag(Qt::ControlModifier);
        if (!control || !overPlayer(widget)) {
            return false;
        }
        // The page never zooms itself: a sideways turn is taken and does nothing.
        if (const auto zoom = wheelShortcutOf(wheel->angleDelta().y(), control)) {
            events_.shortcutPressed(*zoom);
        }
        return true;
    } else {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const std::optional<int> code = windowsKeyCode(*key);
        if (code && !key->modifiers().testFlag(Qt::AltModifier)) {
            shortcut = shortcutOf(*code, key->modifiers().testFlag(Qt::ControlModifier), *window);
        }
    }
    if (!shortcut) {
        return false;
    }
    events_.shortcutPressed(*shortcut);
    return true;
}

}  // namespace lantu::qt
