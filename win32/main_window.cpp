#include "win32/main_window.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "base/utf16.h"
#include "viewer/keyboard_design.h"
#include "win32/browser_host.h"
#include "win32/control_subclasses.h"
#include "win32/scaled_font.h"
#include "win32/window_class.h"

namespace lantu::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LantuMainWindow";

constexpr RECT kMainWindowPlace{kMainWindowLeft, kMainWindowTop, kMainWindowLeft + kMainWindowWidth,
                                kMainWindowTop + kMainWindowHeight};

}  // namespace

// Made at the system's DPI, the window then takes the scale of the monitor it
// lies on, before any control is made.
MainWindowView::MainWindowView(CatalogTree& catalogTree, CatalogTree& resultsTree)
    : scale_(dpiScaleOf(nullptr)) {
    registerWindowClass(kClassName, windowProcedure, systemColourBrush(COLOR_BTNFACE));
    const RECT r = scale_.toPhysical(kMainWindowPlace);
    hwnd_ = CreateWindowExW(WS_EX_APPWINDOW, kClassName, widen(kMainWindowTitle).c_str(),
                            kWindowStyle, r.left, r.top, r.right - r.left, r.bottom - r.top,
                            nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (const DpiScale monitors = dpiScaleOf(hwnd_); monitors != scale_) {
        scale_ = monitors;
        placeScaled(hwnd_, kMainWindowPlace, scale_);
    }
    createControls(catalogTree, resultsTree);
    fullScreen_.emplace(window(Control::超文本浏览框1));
}

// Nothing is reported while the windows go, and the player comes home first.
MainWindowView::~MainWindowView() {
    events_ = nullptr;
    if (BrowserHost* player = BrowserHost::of(window(Control::超文本浏览框1))) {
        player->watchPageFullScreen({});
    }
    fullScreen_.reset();
    trees_.clear();
    DestroyWindow(hwnd_);
    for (auto& [id, c] : controls_) {
        if (c.font != nullptr) {
            DeleteObject(c.font);
        }
    }
}

void MainWindowView::forwardTo(ViewEvents& events) {
    events_ = &events;
    for (const ControlDesign& d : mainWindowDesign()) {
        HWND hwnd = window(d.id);
        if (d.events.has(ControlEvent::Released) && d.kind == ControlKind::Label) {
            reportReleases(hwnd);  // a picture box reports its releases by itself
        }
        if (d.events.has(ControlEvent::KeyPressed)) {
            reportKeys(hwnd);
        }
        if (d.events.has(ControlEvent::SelectionMoved)) {
            tree(d.id).selectionChanged = [this, id = d.id] {
                report(id, ControlEvent::SelectionMoved);
            };
        }
    }
    forwardBrowserEvents();
}

// The browsers tell of each page they show; the player, of its page's full
// screen and of the covering window closed.
void MainWindowView::forwardBrowserEvents() {
    for (const Control browser : {Control::超文本浏览框1, Control::超文本浏览框2}) {
        if (BrowserHost* host = BrowserHost::of(window(browser))) {
            host->pageLoaded = [this, browser] {
                if (events_ != nullptr) {
                    events_->pageLoaded(browser);
                }
            };
        }
    }
    fullScreen_->closeRequested = [this] { reportFullScreen(FullScreenEvent::WindowClosed); };
    if (BrowserHost* player = BrowserHost::of(window(Control::超文本浏览框1))) {
        player->watchPageFullScreen([this](bool fullScreen) {
            reportFullScreen(fullScreen ? FullScreenEvent::PageAskedToEnter
                                        : FullScreenEvent::PageAskedToLeave);
        });
    }
}

void MainWindowView::reportFullScreen(FullScreenEvent event) {
    if (events_ != nullptr) {
        events_->fullScreenEvent(event);
    }
}

// A control reports the events its row lists, and of the keys only the
// table's.
void MainWindowView::report(Control control, ControlEvent event, int keyCode) {
    if (events_ != nullptr && design(control).events.has(event) &&
        (event != ControlEvent::KeyPressed || reportsKey(control, keyCode))) {
        events_->controlEvent(control, event, keyCode);
    }
}

HWND MainWindowView::window(Control control) const {
    const auto it = controls_.find(control);
    return it == controls_.end() ? nullptr : it->second.hwnd;
}

std::optional<Control> MainWindowView::controlOf(HWND window) const {
    if (window == nullptr) {
        return std::nullopt;
    }
    for (const auto& [id, c] : controls_) {
        if (c.hwnd == window) {
            return id;
        }
    }
    return std::nullopt;
}

void MainWindowView::setFont(Control control, const Font& design) {
    ControlWindow& c = controls_.at(control);
    c.fontDesign = design;
    applyFont(c);
}

void MainWindowView::applyFont(ControlWindow& c) {
    HFONT previous = c.font;
    c.font = createScaledFont(c.fontDesign, scale_);
    SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(c.font), TRUE);
    if (previous != nullptr) {
        DeleteObject(previous);
    }
}

RECT MainWindowView::placeOf(Control control) const {
    const HWND hwnd = window(control);
    return fullScreen_ && fullScreen_->active() && hwnd == window(Control::超文本浏览框1)
               ? fullScreen_->homePlace()
               : placeInParent(hwnd);
}

void MainWindowView::setPlace(Control control, const RECT& r) {
    const HWND hwnd = window(control);
    if (fullScreen_ && fullScreen_->active() && hwnd == window(Control::超文本浏览框1)) {
        fullScreen_->setHomePlace(r);
        return;
    }
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Each control keeps its place in design pixels, read back at the old scale;
// the window then takes the rectangle the system suggests, and the layout
// runs for its new size.
void MainWindowView::changeScale(DpiScale scale, const RECT& suggested) {
    std::vector<std::pair<Control, RECT>> places;
    for (const auto& [id, c] : controls_) {
        if (c.hwnd != nullptr) {
            places.emplace_back(id, scale_.toDesign(placeOf(id)));
        }
    }
    scale_ = scale;
    for (const auto& [id, place] : places) {
        setPlace(id, scale_.toPhysical(place));
    }
    for (auto& [id, c] : controls_) {
        if (c.hwnd != nullptr) {
            applyFont(c);
        }
    }
    for (auto& [id, tree] : trees_) {
        tree->setScale(scale_);
    }
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindowView::setTimerPeriod(Control timer, int milliseconds) {
    ControlWindow& c = controls_.at(timer);
    const auto id = static_cast<UINT_PTR>(kFirstControlId + static_cast<int>(timer));
    c.timerPeriod = milliseconds > 0 ? milliseconds : 0;
    if (c.timerPeriod > 0) {
        SetTimer(hwnd_, id, static_cast<UINT>(c.timerPeriod), nullptr);
    } else {
        KillTimer(hwnd_, id);
    }
}

int MainWindowView::currentTab() const {
    return TabCtrl_GetCurSel(window(Control::选择夹1));
}

void MainWindowView::setCurrentTab(int index) {
    TabCtrl_SetCurSel(window(Control::选择夹1), index);
    for (const ControlDesign& d : mainWindowDesign()) {
        if (d.tabPage >= 0) {
            applyVisibility(d.id);
        }
    }
}

void MainWindowView::applyVisibility(Control control) {
    const ControlWindow& c = controls_.at(control);
    const bool onCurrentPage = c.tabPage < 0 || c.tabPage == currentTab();
    ShowWindow(c.hwnd, c.shown && onCurrentPage ? SW_SHOWNA : SW_HIDE);
}

MainWindowView* MainWindowView::of(HWND window) {
    wchar_t name[32] = {};
    if (window == nullptr || GetClassNameW(window, name, 32) == 0 ||
        lstrcmpW(name, kClassName) != 0) {
        return nullptr;
    }
    return reinterpret_cast<MainWindowView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void MainWindowView::reportShortcut(Shortcut shortcut) {
    if (events_ != nullptr) {
        events_->shortcutPressed(shortcut);
    }
}

void MainWindowView::reportSize() {
    if (events_ != nullptr) {
        events_->windowEvent(WindowEvent::Resized);
    }
}

}  // namespace lantu::win32
