#include "win32/recommendation_prompt.h"

#include <commctrl.h>

#include "base/utf16.h"
#include "viewer/prompt_addition.h"
#include "viewer/prompt_design.h"
#include "win32/dpi_scale.h"
#include "win32/look.h"
#include "win32/picture.h"
#include "win32/picture_box.h"
#include "win32/resource_ids.h"
#include "win32/scaled_font.h"
#include "win32/window_class.h"

namespace lantu::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LantuRecommendationPrompt";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// Control ids are the design rows' indexes from here on.
constexpr int kFirstControlId = 10;
// And the rows of the strip for the lesson to continue from here.
constexpr int kFirstAdditionId = 40;

RECT designPlace(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

HWND place(HWND window, const PromptControlDesign& d, const wchar_t* className, DWORD style,
           DpiScale scale) {
    const int id = kFirstControlId + static_cast<int>(d.id);
    const RECT r = scale.toPhysical(designPlace(d.left, d.top, d.width, d.height));
    return CreateWindowExW(
        0, className, widen(d.text).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
        r.left, r.top, r.right - r.left, r.bottom - r.top, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

HWND createControl(HWND window, const PromptControlDesign& d, DpiScale scale) {
    switch (d.kind) {
        case ControlKind::PictureBox: {
            HWND banner =
                createPictureBox(window, kFirstControlId + static_cast<int>(d.id),
                                 scale.toPhysical(designPlace(d.left, d.top, d.width, d.height)));
            setPicture(banner, pictureResource(LANTU_PICTURE_BANNER));
            return banner;
        }
        case ControlKind::EditBox:
            return place(window, d, WC_EDITW, ES_AUTOHSCROLL, scale);
        case ControlKind::Button:
            return place(window, d, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, scale);
        default:
            return place(window, d, WC_STATICW, SS_NOPREFIX, scale);
    }
}

// Every control keeps its place in design pixels at the window's new scale.
void rescaleControls(HWND window, DpiScale from, DpiScale to) {
    for (HWND control = GetWindow(window, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        placeScaled(control, from.toDesign(placeInParent(control)), to);
    }
}

}  // namespace

Win32RecommendationPrompt::~Win32RecommendationPrompt() {
    destroy();
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

// Made at its owner's scale, the window then takes the scale of its own monitor.
void Win32RecommendationPrompt::load() {
    registerWindowClass(kClassName, windowProcedure, systemColourBrush(COLOR_BTNFACE));
    const PromptWindowDesign& design = promptWindowDesign();
    const RECT place = designPlace(design.left, design.top, design.width, design.height);
    const RECT r = dpiScaleOf(owner_).toPhysical(place);
    window_ = CreateWindowExW(0, kClassName, widen(design.title).c_str(), kStyle, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, owner_, nullptr,
                              GetModuleHandleW(nullptr), this);
    scale_ = dpiScaleOf(window_);
    placeScaled(window_, place, scale_);
    makeFont();
    createControls();
    flattenWindow(window_);
    ShowWindow(window_, SW_SHOW);
}

void Win32RecommendationPrompt::createControls() {
    for (const PromptControlDesign& d : promptDesign()) {
        HWND control = createControl(window_, d, scale_);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Win32RecommendationPrompt::makeFont() {
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    font_ = createScaledFont(kViewerFont, scale_);
}

void Win32RecommendationPrompt::changeScale(DpiScale scale, const RECT& suggested) {
    rescaleControls(window_, scale_, scale);
    scale_ = scale;
    makeFont();
    for (HWND control = GetWindow(window_, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32RecommendationPrompt::hide() {
    if (window_ != nullptr) {
        ShowWindow(window_, SW_HIDE);
    }
}

// The window may be running the click that destroys it; nothing of it is
// touched once the click has returned.
void Win32RecommendationPrompt::destroy() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void Win32RecommendationPrompt::clicked(int id) {
    const int row = id - kFirstControlId;
    if (events_ != nullptr && row >= 0 && row < static_cast<int>(kPromptControlCount)) {
        events_->promptButtonPressed(static_cast<PromptControl>(row));
    }
    const int added = id - kFirstAdditionId;
    if (events_ != nullptr && added >= 0 && added < static_cast<int>(kPromptAdditionCount)) {
        events_->promptAdditionPressed(static_cast<PromptAddition>(added));
    }
}

void Win32RecommendationPrompt::offerToContinue(std::string_view line) {
    if (window_ == nullptr || offering_) {
        return;
    }
    offering_ = true;
    RECT client{};
    GetClientRect(window_, &client);
    const int stripTop = scale_.toDesign(client.bottom);
    RECT outer{};
    GetWindowRect(window_, &outer);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top + scale_.toPhysical(kPromptAdditionHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const PromptAdditionDesign& d : promptAdditionDesign()) {
        const bool button = d.kind == ControlKind::Button;
        const RECT r = scale_.toPhysical(designPlace(d.left, stripTop + d.top, d.width, d.height));
        HWND control = CreateWindowExW(
            0, button ? WC_BUTTONW : WC_STATICW, widen(button ? d.text : line).c_str(),
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                (button ? WS_TABSTOP | BS_PUSHBUTTON : SS_NOPREFIX | SS_ENDELLIPSIS),
            r.left, r.top, r.right - r.left, r.bottom - r.top, window_,
            reinterpret_cast<HMENU>(
                static_cast<INT_PTR>(kFirstAdditionId + static_cast<int>(d.id))),
            GetModuleHandleW(nullptr), nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    flattenWindow(window_);
}

// A button of the strip may be running the click that withdraws it: the
// controls go once that click has returned.
void Win32RecommendationPrompt::withdrawContinueOffer() {
    if (window_ == nullptr || !offering_) {
        return;
    }
    offering_ = false;
    for (std::size_t k = 0; k < kPromptAdditionCount; ++k) {
        if (HWND control = GetDlgItem(window_, kFirstAdditionId + static_cast<int>(k))) {
            ShowWindow(control, SW_HIDE);
            PostMessageW(control, WM_CLOSE, 0, 0);
            SetWindowLongPtrW(control, GWLP_ID, 0);
        }
    }
    RECT outer{};
    GetWindowRect(window_, &outer);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top - scale_.toPhysical(kPromptAdditionHeight),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK Win32RecommendationPrompt::windowProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(
                              reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* prompt =
        reinterpret_cast<Win32RecommendationPrompt*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED && prompt != nullptr) {
                prompt->clicked(LOWORD(wParam));
            }
            return 0;
        case WM_DPICHANGED:
            if (prompt != nullptr) {
                prompt->changeScale(DpiScale(LOWORD(wParam)),
                                    *reinterpret_cast<const RECT*>(lParam));
            }
            return 0;
        case WM_CTLCOLORSTATIC:
            // The line of the lesson to continue lies on the window itself.
            if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kFirstAdditionId) {
                break;
            }
            // The labels lie on the white edit box behind them.
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        case WM_NCDESTROY:
            if (prompt != nullptr) {
                prompt->window_ = nullptr;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace lantu::win32
