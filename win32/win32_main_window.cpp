#include "win32/win32_main_window.h"

#include <shellapi.h>

namespace lantu::win32 {

RECT Win32MainWindow::outer() const {
    RECT r{};
    GetWindowRect(view_.handle(), &r);
    return view_.scale().toDesign(r);
}

RECT Win32MainWindow::client() const {
    RECT r{};
    GetClientRect(view_.handle(), &r);
    return view_.scale().toDesign(r);
}

// Shown for the first time, the window is laid out for the size it shows at.
void Win32MainWindow::show() {
    ShowWindow(view_.handle(), SW_SHOW);
    UpdateWindow(view_.handle());
    view_.reportSize();
}

void Win32MainWindow::acceptDrops() {
    DragAcceptFiles(view_.handle(), TRUE);
}

void Win32MainWindow::redraw() {
    RedrawWindow(view_.handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Win32MainWindow::applyFlatLook() {
    flatLook_.apply();
    redraw();
}

}  // namespace lantu::win32
