#include "win32/badge_window.h"

#include "win32/picture.h"
#include "win32/window_class.h"

namespace lantu::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LantuBadge";
constexpr int kLeft = 50, kTop = 50, kWidth = 192, kHeight = 0;

RECT rectangleOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

}  // namespace

Win32BadgeWindow::~Win32BadgeWindow() {
    if (exists()) {
        DestroyWindow(window_);
    }
}

void Win32BadgeWindow::load() {
    if (exists()) {
        return;
    }
    registerWindowClass(kClassName, DefWindowProcW, nullptr);
    window_ = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClassName, L"",
                              WS_POPUP, kLeft, kTop, kWidth, kHeight, view_.handle(), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
}

bool Win32BadgeWindow::exists() const {
    return window_ != nullptr && IsWindow(window_);
}

// The picture goes to the window once for each scale; the layered window
// keeps it while it moves, hides and shows. An undecodable picture leaves a
// 0 x 0 window.
void Win32BadgeWindow::draw(std::string_view pictureFile) {
    if (!exists()) {
        return;
    }
    pictureFile_ = std::string(pictureFile);
    showPicture();
}

void Win32BadgeWindow::showPicture() {
    pictureScale_ = view_.scale();
    const Picture picture(pictureFile_, pictureScale_);
    SetWindowPos(window_, nullptr, 0, 0, picture.width(), picture.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    if (picture.bitmap() == nullptr) {
        return;
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(memory, picture.bitmap());
    SIZE size{picture.width(), picture.height()};
    POINT origin{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(window_, screen, nullptr, &size, memory, &origin, 0, &blend, ULW_ALPHA);
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

int Win32BadgeWindow::left() const {
    return exists() ? view_.scale().toDesign(rectangleOf(window_).left) : 0;
}
int Win32BadgeWindow::top() const {
    return exists() ? view_.scale().toDesign(rectangleOf(window_).top) : 0;
}

// The layout places the badge after every change of the main window's size,
// the change of scale among them.
void Win32BadgeWindow::move(int left, int top) {
    if (!exists()) {
        return;
    }
    if (!pictureFile_.empty() && pictureScale_ != view_.scale()) {
        showPicture();
    }
    const DpiScale scale = view_.scale();
    SetWindowPos(window_, nullptr, scale.toPhysical(left), scale.toPhysical(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32BadgeWindow::setVisible(bool visible) {
    if (exists()) {
        ShowWindow(window_, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

}  // namespace lantu::win32
