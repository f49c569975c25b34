#include "win32/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <utility>
#include <vector>

#include "base/utf16.h"
#include "win32/browser_host.h"
#include "win32/control_subclasses.h"
#include "win32/picture.h"
#include "win32/picture_box.h"
#include "win32/resource_ids.h"
#include "win32/scaled_font.h"
#include "win32/waiting.h"
#include "win32/window_class.h"
#include "win32/window_messages.h"

namespace lantu::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LantuMainWindow";
constexpr int kFirstControlId = 1000;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

constexpr RECT kMainWindowPlace{kMainWindowLeft, kMainWindowTop, kMainWindowLeft + kMainWindowWidth,
                                kMainWindowTop + kMainWindowHeight};

// `r` is the control's place in physical pixels.
HWND createChild(DWORD extendedStyle, const wchar_t* className, const std::wstring& text,
                 DWORD style, const RECT& r, HWND parent, int id) {
    return CreateWindowExW(
        extendedStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
        r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// The pictures the design puts in its picture boxes; 0 for none.
int pictureResourceOf(Control control) {
    switch (control) {
        case Control::图片框_旺旺:
            return LANTU_PICTURE_WANGWANG;
        case Control::图片框_QQ:
            return LANTU_PICTURE_QQ;
        default:
            return 0;
    }
}

HWND createTabControl(const RECT& r, HWND parent, int id) {
    HWND tabs =
        createChild(0, WC_TABCONTROLW, L"", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, r, parent, id);
    int index = 0;
    for (std::string_view caption : kTabCaptions) {
        std::wstring text = widen(caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        TabCtrl_InsertItem(tabs, index++, &item);
    }
    forwardNotifications(tabs);
    return tabs;
}

HWND createTreeView(const ControlDesign& d, const RECT& r, HWND parent, int id) {
    if (d.id == Control::树型框1) {
        return createChild(0, WC_TREEVIEWW, L"",
                           WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                               TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                           r, parent, id);
    }
    return createChild(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
                       WS_TABSTOP | TVS_HASBUTTONS | TVS_SHOWSELALWAYS, r, parent, id);
}

}  // namespace

// Made at the system's DPI, the window then takes the scale of the monitor it
// lies on, before any control is made.
MainWindowView::MainWindowView(CatalogTree& catalogTree, CatalogTree& resultsTree)
    : scale_(dpiScaleOf(nullptr)) {
    registerWindowClass(kClassName, windowProcedure, systemColourBrush(COLOR_BTNFACE));
    const RECT r = scale_.toPhysical(kMainWindowPlace);
    hwnd_ = CreateWindowExW(WS_EX_APPWINDOW, kClassName, widen(kMainWindowTitle).c_str(), kStyle,
                            r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
    if (const DpiScale monitors = dpiScaleOf(hwnd_); monitors != scale_) {
        scale_ = monitors;
        placeScaled(hwnd_, kMainWindowPlace, scale_);
    }
    createControls(catalogTree, resultsTree);
}

MainWindowView::~MainWindowView() {
    trees_.clear();
    DestroyWindow(hwnd_);
    for (auto& [id, c] : controls_) {
        if (c.font != nullptr) {
            DeleteObject(c.font);
        }
    }
}

void MainWindowView::createControls(CatalogTree& catalogTree, CatalogTree& resultsTree) {
    int id = kFirstControlId;
    for (const ControlDesign& d : mainWindowDesign()) {
        ControlWindow c;
        c.tabPage = d.tabPage;
        if (d.kind == ControlKind::Timer) {
            controls_[d.id] = c;
            ++id;
            continue;
        }
        const RECT design{d.left, d.top, d.left + d.width, d.top + d.height};
        c.hwnd = createControl(d, scale_.toPhysical(design), containerOf(d), id++);
        if (c.hwnd != nullptr) {
            c.fontDesign = d.kind == ControlKind::TreeView ? kTreeFont : kViewerFont;
            applyFont(c);
            // A later control lies above the earlier ones it overlaps.
            SetWindowPos(c.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        controls_[d.id] = c;
        if (d.kind == ControlKind::TreeView) {
            trees_[d.id] = std::make_unique<CatalogTreeView>(
                c.hwnd, d.id == Control::树型框1 ? catalogTree : resultsTree, scale_);
        }
    }
    setCurrentTab(0);
}

HWND MainWindowView::containerOf(const ControlDesign& d) const {
    return d.container ? window(*d.container) : hwnd_;
}

HWND MainWindowView::createControl(const ControlDesign& d, const RECT& r, HWND parent, int id) {
    const std::wstring text = widen(d.text);
    switch (d.kind) {
        case ControlKind::PictureBox: {
            HWND box = createPictureBox(parent, id, r);
            if (const int picture = pictureResourceOf(d.id); picture != 0) {
                setPicture(box, pictureResource(picture));
            }
            return box;
        }
        case ControlKind::Button:
            return createChild(0, WC_BUTTONW, text, WS_TABSTOP | BS_PUSHBUTTON, r, parent, id);
        case ControlKind::Label:
            // Plain text whatever it holds: no '&' is taken for a mnemonic.
            return createChild(0, WC_STATICW, text, SS_LEFT | SS_NOTIFY | SS_NOPREFIX, r, parent,
                               id);
        case ControlKind::EditBox:
            return createChild(WS_EX_CLIENTEDGE, WC_EDITW, text, WS_TABSTOP | ES_AUTOHSCROLL, r,
                               parent, id);
        case ControlKind::TabControl:
            return createTabControl(r, parent, id);
        case ControlKind::TreeView:
            return createTreeView(d, r, parent, id);
        case ControlKind::HtmlBrowser:
            return BrowserHost::create(parent, id, r.left, r.top, r.right - r.left,
                                       r.bottom - r.top);
        case ControlKind::Timer:
        case ControlKind::OpenDialog:
        case ControlKind::DropTarget:
            return nullptr;
    }
    return nullptr;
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
}

void MainWindowView::report(Control control, ControlEvent event, int keyCode) {
    if (events_ != nullptr && design(control).events.has(event)) {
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

// Each control keeps its place in design pixels, read back at the old scale;
// the window then takes the rectangle the system suggests, and the layout
// runs for its new size.
void MainWindowView::changeScale(DpiScale scale, const RECT& suggested) {
    std::vector<std::pair<HWND, RECT>> places;
    for (const auto& [id, c] : controls_) {
        if (c.hwnd != nullptr) {
            places.emplace_back(c.hwnd, scale_.toDesign(placeInParent(c.hwnd)));
        }
    }
    scale_ = scale;
    for (const auto& [hwnd, place] : places) {
        placeScaled(hwnd, place, scale_);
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
            AdjustWindowRectEx(&minimum, kStyle, FALSE, WS_EX_APPWINDOW);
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
