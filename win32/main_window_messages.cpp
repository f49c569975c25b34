#include "win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <vector>

#include "base/utf16.h"
#include "win32/waiting.h"
#include "win32/window_messages.h"

// What the main window hears from the system and its controls, reported to the events.
namespace lantu::win32 {

LRESULT CALLBACK MainWindowView::windowProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* view = static_cast<MainWindowView*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        view->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<MainWindowView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (view == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return view->handleMessage(message, wParam, lParam);
}

LRESULT MainWindowView::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto source = [lParam] { return reinterpret_cast<HWND>(lParam); };
    switch (message) {
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED && !controls_.empty() && events_ != nullptr) {
                events_->windowEvent(WindowEvent::Resized);
            }
            return 0;
        case WM_MOVE:
            if (events_ != nullptr) {
                events_->windowEvent(WindowEvent::Moved);
            }
            return 0;
        case WM_GETMINMAXINFO: {
            RECT minimum{0, 0, scale_.toPhysical(kMinimumClientWidth),
                         scale_.toPhysical(kMinimumClientHeight)};
            AdjustWindowRectEx(&minimum, kWindowStyle, FALSE, WS_EX_APPWINDOW);
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMinTrackSize = {minimum.right - minimum.left, minimum.bottom - minimum.top};
            return 0;
        }
        case WM_CLOSE:
            if (events_ != nullptr) {
                events_->windowEvent(WindowEvent::CloseRequested);
                return 0;
            }
            break;
        case WM_DPICHANGED:
            changeScale(DpiScale(LOWORD(wParam)), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DROPFILES:
            dropFiles(reinterpret_cast<HDROP>(wParam));
            return 0;
        case WM_TIMER:
            for (const auto& [id, c] : controls_) {
                if (static_cast<UINT_PTR>(kFirstControlId + static_cast<int>(id)) == wParam &&
                    c.timerPeriod > 0 && events_ != nullptr) {
                    events_->timerFired(id);
                }
            }
            return 0;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) {
                if (auto control = controlOf(source())) {
                    report(*control, ControlEvent::Clicked);
                }
            }
            return 0;
        case kControlClicked:
            if (auto control = controlOf(source())) {
                report(*control, ControlEvent::Released);
            }
            return 0;
        case kKeyPressed:
            if (auto control = controlOf(source())) {
                report(*control, ControlEvent::KeyPressed, static_cast<int>(wParam));
            }
            return 0;
        case kTreeDoubleClicked:
            if (auto control = controlOf(source())) {
                report(*control, ControlEvent::DoubleClicked);
            }
            return 0;
        case kAnnouncementsArrived: {
            std::unique_ptr<std::vector<Text>> list(reinterpret_cast<std::vector<Text>*>(lParam));
            if (events_ != nullptr) {
                events_->announcementsArrived(std::move(*list));
            }
            return 0;
        }
        case WM_NOTIFY:
            return notify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CTLCOLORSTATIC:
            return colourControl(reinterpret_cast<HDC>(wParam), source(), COLOR_BTNFACE);
        case WM_CTLCOLOREDIT:
            return colourControl(reinterpret_cast<HDC>(wParam), source(), COLOR_WINDOW);
        case WM_SETCURSOR:
            if (setCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) {
                return TRUE;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT MainWindowView::notify(const NMHDR& header) {
    if (header.hwndFrom == window(Control::选择夹1)) {
        if (header.code == TCN_SELCHANGE) {
            setCurrentTab(currentTab());
            report(Control::选择夹1, ControlEvent::TabChosen);
        }
        return 0;
    }
    for (auto& [id, t] : trees_) {
        if (t->handle() == header.hwndFrom) {
            return t->notify(header);
        }
    }
    return 0;
}

LRESULT MainWindowView::colourControl(HDC dc, HWND control, int background) {
    const auto id = controlOf(control);
    if (id && controls_.at(*id).textColour) {
        SetTextColor(dc, *controls_.at(*id).textColour);
    }
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

bool MainWindowView::setCursor(HWND under, int hitTest) {
    if (hitTest != HTCLIENT) {
        return false;
    }
    if (waitingForWork()) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return true;
    }
    const auto id = controlOf(under);
    if (id && design(*id).handCursor) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return true;
    }
    return false;
}

void MainWindowView::dropFiles(HDROP drop) {
    std::vector<std::string> paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT k = 0; k < count; ++k) {
        std::wstring path(DragQueryFileW(drop, k, nullptr, 0), L'\0');
        DragQueryFileW(drop, k, path.data(), static_cast<UINT>(path.size() + 1));
        paths.push_back(narrow(path));
    }
    DragFinish(drop);
    if (!paths.empty() && events_ != nullptr) {
        events_->filesDropped(paths);
    }
}

}  // namespace lantu::win32
