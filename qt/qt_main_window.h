#pragma once

#include "qt/main_window.h"
#include "viewer/ports.h"

namespace lantu::qt {

class QtMainWindow : public MainWindow {
public:
    explicit QtMainWindow(MainWindowView& view) : view_(view) {}

    int left() const override { return view_.frameGeometry().x(); }
    int top() const override { return view_.frameGeometry().y(); }
    int width() const override { return view_.frameGeometry().width(); }
    int clientWidth() const override { return view_.width(); }
    int clientHeight() const override { return view_.height(); }
    void show() override { view_.show(); }
    void acceptDrops() override { view_.setAcceptDrops(true); }
    void redraw() override { view_.repaint(); }
    void applyFlatLook() override;

private:
    MainWindowView& view_;
};

}  // namespace lantu::qt
