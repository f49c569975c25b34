#include "qt/player_zoom.h"

#include <QShortcut>
#include <QWebEngineView>
#include <QWheelEvent>

#include "qt/widget_tree_watch.h"

namespace lantu::qt {

PlayerZoom::PlayerZoom(QWebEngineView* player) : player_(player) {
    QWidget* window = player_->window();
    const auto bind = [this, window](QKeySequence key, void (PlayerZoom::*action)()) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence::ZoomIn, &PlayerZoom::zoomIn);
    // Plus is Shift+= on most keyboards; Ctrl+= is what the finger finds.
    bind(QKeySequence(Qt::CTRL | Qt::Key_Equal), &PlayerZoom::zoomIn);
    bind(QKeySequence::ZoomOut, &PlayerZoom::zoomOut);
    bind(QKeySequence(Qt::CTRL | Qt::Key_0), &PlayerZoom::reset);
    // The wheel reaches the render widget inside the browser.
    watchWidgetTree(player_, this);
}

void PlayerZoom::zoomIn() {
    apply(nextZoomPercent(percent_, +1));
}

void PlayerZoom::zoomOut() {
    apply(nextZoomPercent(percent_, -1));
}

void PlayerZoom::reset() {
    apply(kActualSizePercent);
}

void PlayerZoom::apply(int percent) {
    percent_ = percent;
    player_->setZoomFactor(percent_ / 100.0);
}

bool PlayerZoom::eventFilter(QObject* watched, QEvent* event) {
    watchAddedWidget(event, this);
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta != 0) {
                apply(nextZoomPercent(percent_, delta > 0 ? +1 : -1));
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lantu::qt
