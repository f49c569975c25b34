#pragma once

#include <windows.h>

#include <string>

#include "viewer/ports.h"
#include "win32/dpi_scale.h"
#include "win32/main_window.h"

namespace lantu::win32 {

// The floating badge: a borderless layered window of its own, owned by the
// main window, that shows a picture with per-pixel transparency and never
// takes the focus. Its place is in design pixels at the main window's scale;
// the picture is made again when that scale has changed.
class Win32BadgeWindow : public BadgeWindow {
public:
    explicit Win32BadgeWindow(const MainWindowView& view) : view_(view) {}
    ~Win32BadgeWindow() override;

    HWND handle() const { return window_; }

    void load() override;
    bool exists() const override;
    void draw(std::string_view pictureFile) override;
    int left() const override;
    int top() const override;
    void move(int left, int top) override;
    void setVisible(bool visible) override;

private:
    void showPicture();

    const MainWindowView& view_;
    HWND window_ = nullptr;
    std::string pictureFile_;
    DpiScale pictureScale_;
};

}  // namespace lantu::win32
