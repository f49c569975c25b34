#include "qt/full_screen.h"

#include <functional>
#include <utility>

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace lantu::qt {
namespace {

// The sibling painted just above `widget`, so that it can go back under it.
QWidget* widgetAbove(QWidget* widget) {
    const QObjectList& siblings = widget->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        if (auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
            sibling && !sibling->isWindow()) {
            return sibling;
        }
    }
    return nullptr;
}

// Closing the full-screen window (Alt+F4) is told, not done: the window goes
// when the player is home.
class FullScreenWindow : public QWidget {
public:
    FullScreenWindow(QWidget* owner, std::function<void()> onClose)
        : QWidget(owner, Qt::Window), onClose_(std::move(onClose)) {
        setObjectName("全屏播放");
        setWindowTitle(owner->window()->windowTitle());
        setStyleSheet(QStringLiteral("background: black;"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        onClose_();
    }

private:
    std::function<void()> onClose_;
};

}  // namespace

FullScreenPlayer::FullScreenPlayer(QWebEngineView* player) : player_(player) {}

void FullScreenPlayer::followPage() {
    player_->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(player_->page(), &QWebEnginePage::fullScreenRequested, this,
            &FullScreenPlayer::request);
}

void FullScreenPlayer::forwardTo(ViewEvents& events) {
    events_ = &events;
}

void FullScreenPlayer::report(FullScreenEvent event) {
    if (events_ != nullptr) {
        events_->fullScreenEvent(event);
    }
}

FullScreenPlayer::~FullScreenPlayer() {
    if (window_ != nullptr) {
        leave();
    }
}

// The engine's own state follows the page's request; where the player
// stands is the dispatch's answer to it.
void FullScreenPlayer::request(QWebEngineFullScreenRequest request) {
    if (events_ == nullptr) {
        request.reject();
        return;
    }
    request.accept();
    report(request.toggleOn() ? FullScreenEvent::PageAskedToEnter
                              : FullScreenEvent::PageAskedToLeave);
}

void FullScreenPlayer::enter() {
    if (window_ != nullptr) {
        return;
    }
    home_ = player_->parentWidget();
    homeGeometry_ = player_->geometry();
    above_ = widgetAbove(player_);
    wasVisible_ = player_->isVisibleTo(home_);

    window_ =
        new FullScreenWindow(player_->window(), [this] { report(FullScreenEvent::WindowClosed); });
    window_->layout()->addWidget(player_);
    // Without a window manager to honour the request, the geometry does it.
    window_->setGeometry(player_->screen()->geometry());
    window_->showFullScreen();
    window_->activateWindow();
    player_->show();
    player_->setFocus();
}

// The engine hands this to the page and comes back at once, hung renderer or not.
void FullScreenPlayer::endPageFullScreen() {
    player_->triggerPageAction(QWebEnginePage::ExitFullScreen);
}

void FullScreenPlayer::leave() {
    if (window_ == nullptr) {
        return;
    }
    QWidget* window = std::exchange(window_, nullptr);
    if (home_) {
        player_->setParent(home_);
        player_->setGeometry(homeGeometry_);
        if (above_ && above_->parentWidget() == home_) {
            player_->stackUnder(above_);
        }
        player_->setVisible(wasVisible_);
        home_->window()->activateWindow();
        player_->setFocus();
    }
    window->hide();
    window->deleteLater();
}

}  // namespace lantu::qt
