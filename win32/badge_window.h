#pragma once

#include <windows.h>

#include "viewer/ports.h"

namespace lantu::win32 {

// The floating badge: a borderless layered window of its own, owned by the
// main window, that shows a picture with per-pixel transparency and never
// takes the focus.
class Win32BadgeWindow : public BadgeWindow {
public:
    explicit Win32BadgeWindow(HWND owner) : owner_(owner) {}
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
    HWND owner_;
    HWND window_ = nullptr;
};

}  // namespace lantu::win32
