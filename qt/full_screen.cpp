#include "qt/full_screen.h"

#include <functional>
#include <utility>

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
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

// Closing the full-screen window (Alt+F4) ends full screen as Esc does.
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

FullScreenPlayer::FullScreenPlayer(QWebEngineView* player) : player_(player) {
    player_->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(player_->page(), &QWebEnginePage::fullScreenRequested, this,
            &FullScreenPlayer::request);
}

FullScreenPlayer::~FullScreenPlayer() {
    if (window_ != nullptr) {
        leave();
    }
}

void FullScreenPlayer::request(QWebEngineFullScreenRequest request) {
    request.accept();
    if (request.toggleOn() == (window_ != nullptr)) {
        return;  // already so
    }
    if (request.toggleOn()) {
        enter();
    } else {
        leave();
    }
}

void FullScreenPlayer::enter() {
    home_ = player_->parentWidget();
    homeGeometry_ = player_->geometry();
    above_ = widgetAbove(player_);
    wasVisible_ = player_->isVisibleTo(home_);

    window_ = new FullScreenWindow(player_->window(), [this] { askToLeave(); });
    window_->layout()->addWidget(player_);
    for (const QKeySequence key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_F11)}) {
        connect(new QShortcut(key, window_), &QShortcut::activated, this,
                &FullScreenPlayer::askToLeave);
    }
    // Without a window manager to honour the request, the geometry does it.
    window_->setGeometry(player_->screen()->geometry());
    window_->showFullScreen();
    window_->activateWindow();
    player_->show();
    player_->setFocus();
}

// The page is told first; its answer, a request to leave, brings the player home.
void FullScreenPlayer::askToLeave() {
    player_->triggerPageAction(QWebEnginePage::ExitFullScreen);
}

void FullScreenPlayer::leave() {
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
