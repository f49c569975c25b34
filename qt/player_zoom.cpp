#include "qt/player_zoom.h"

#include <algorithm>
#include <array>

#include <QChildEvent>
#include <QShortcut>
#include <QWebEngineView>
#include <QWheelEvent>

namespace lantu::qt {
namespace {

// The page's own limits are 0.25 and 5.
constexpr std::array kSteps{0.25, 0.33, 0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                            1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0, 5.0};
constexpr double kTolerance = 0.001;

}  // namespace

double nextZoomFactor(double factor, int direction) {
    if (direction > 0) {
        const auto* step = std::find_if(kSteps.begin(), kSteps.end(),
                                        [factor](double s) { return s > factor + kTolerance; });
        return step == kSteps.end() ? kSteps.back() : *step;
    }
    const auto step = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                   [factor](double s) { return s < factor - kTolerance; });
    return step == kSteps.rend() ? kSteps.front() : *step;
}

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
    watch(player_);
}

void PlayerZoom::zoomIn() {
    apply(nextZoomFactor(factor_, +1));
}

void PlayerZoom::zoomOut() {
    apply(nextZoomFactor(factor_, -1));
}

void PlayerZoom::reset() {
    apply(1.0);
}

void PlayerZoom::apply(double factor) {
    factor_ = factor;
    player_->setZoomFactor(factor_);
}

// The wheel reaches the render widget inside the browser, which comes and
// goes with the pages, so every widget below the browser is watched.
void PlayerZoom::watch(QObject* widget) {
    widget->installEventFilter(this);
    for (QObject* child : widget->children()) {
        if (child->isWidgetType()) {
            watch(child);
        }
    }
}

bool PlayerZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            watch(child);
        }
    } else if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta != 0) {
                apply(nextZoomFactor(factor_, delta > 0 ? +1 : -1));
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lantu::qt
