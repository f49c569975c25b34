#pragma once

#include "viewer/ports.h"
#include "win32/look.h"
#include "win32/main_window.h"

namespace lantu::win32 {

class Win32MainWindow : public MainWindow {
public:
    explicit Win32MainWindow(MainWindowView& view) : view_(view) {}

    int left() const override { return outer().left; }
    int top() const override { return outer().top; }
    int width() const override { return outer().right - outer().left; }
    int clientWidth() const override { return client().right; }
    int clientHeight() const override { return client().bottom; }
    void show() override;
    void acceptDrops() override;
    void redraw() override;
    void applyFlatLook() override;

private:
    // In design pixels.
    RECT outer() const;
    RECT client() const;

    MainWindowView& view_;
    FlatLook flatLook_;
};

}  // namespace lantu::win32
