#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "viewer/ports.h"

namespace lantu {

// The floating badge: a frameless, translucent top-level window of its own,
// owned by the main window, showing one picture with per-pixel alpha.
class QtBadgeWindow : public BadgeWindow {
public:
    explicit QtBadgeWindow(QWidget& mainWindow);

    void load() override;
    bool exists() const override;
    void draw(std::string_view pictureFile) override;
    int left() const override;
    int top() const override;
    void move(int left, int top) override;
    void setVisible(bool visible) override;

    QWidget* window() const { return window_; }

private:
    QWidget& mainWindow_;
    QPointer<QWidget> window_;
};

}  // namespace lantu
