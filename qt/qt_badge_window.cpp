#include "qt/qt_badge_window.h"

#include <QImage>
#include <QPainter>

namespace lantu {
namespace {

class BadgeWidget : public QWidget {
public:
    explicit BadgeWidget(QWidget* owner)
        : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setGeometry(50, 50, 192, 0);
    }

    void setPicture(QPixmap picture) {
        picture_ = std::move(picture);
        update();
    }

protected:
    // The decoded picture is kept; the window system only asks for it again.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

}  // namespace

QtBadgeWindow::QtBadgeWindow(QWidget& mainWindow) : mainWindow_(mainWindow) {}

void QtBadgeWindow::load() {
    if (!window_) {
        window_ = new BadgeWidget(&mainWindow_);
    }
}

bool QtBadgeWindow::exists() const {
    return !window_.isNull();
}

void QtBadgeWindow::draw(std::string_view pictureFile) {
    if (!window_) {
        return;
    }
    // An undecodable picture leaves a 0 x 0 window: no badge, nothing reported.
    const QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(pictureFile.data()),
                                            static_cast<int>(pictureFile.size()));
    window_->setGeometry(0, 0, picture.width(), picture.height());
    static_cast<BadgeWidget*>(window_.data())->setPicture(QPixmap::fromImage(picture));
}

int QtBadgeWindow::left() const {
    return window_ ? window_->x() : 0;
}
int QtBadgeWindow::top() const {
    return window_ ? window_->y() : 0;
}

void QtBadgeWindow::move(int left, int top) {
    if (window_) {
        window_->move(left, top);
    }
}

void QtBadgeWindow::setVisible(bool visible) {
    if (window_) {
        window_->setVisible(visible);
    }
}

}  // namespace lantu
