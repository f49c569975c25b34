#include "win32/recommendation_prompt.h"

#include <commctrl.h>

#include <vector>

#include "texts/builtin_texts.h"
#include "viewer/catalog_loading.h"
#include "viewer/viewer.h"
#include "win32/dpi_scale.h"
#include "win32/look.h"
#include "win32/picture.h"
#include "win32/picture_box.h"
#include "win32/resource_ids.h"
#include "win32/scaled_font.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace lantu::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LantuRecommendationPrompt";
constexpr int kLeft = 50, kTop = 50, kWidth = 737, kHeight = 381;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

struct Button {
    int id;
    int left, width;
    const char* caption;
    void (*onClick)(Viewer&);
};

const Button kButtons[] = {
    {3, 11, 229, "暂不载入（我需要手动载入高级课程）", [](Viewer& v) { OnNotNowClicked(v); }},
    {1, 271, 213, "载入淘宝大学付费课程（免费观看）",
     [](Viewer& v) { OnLoadRecommendedClicked(v, builtin::recommendedCatalogAddress1()); }},
    {2, 514, 204, "载入淘宝开店基础课程（可试看）",
     [](Viewer& v) { OnLoadRecommendedClicked(v, builtin::recommendedCatalogAddress2()); }},
};
constexpr int kBannerId = 10, kEditId = 11, kFirstLabelId = 12;

RECT designPlace(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

HWND place(HWND window, const wchar_t* className, const char* text, DWORD style, int id,
           const RECT& design, DpiScale scale) {
    const RECT r = scale.toPhysical(design);
    return CreateWindowExW(
        0, className, widen(text).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, r.left,
        r.top, r.right - r.left, r.bottom - r.top, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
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
    const RECT design = designPlace(kLeft, kTop, kWidth, kHeight);
    const RECT r = dpiScaleOf(owner_).toPhysical(design);
    window_ = CreateWindowExW(0, kClassName, widen("是否载入推荐课程？").c_str(), kStyle, r.left,
                              r.top, r.right - r.left, r.bottom - r.top, owner_, nullptr,
                              GetModuleHandleW(nullptr), this);
    scale_ = dpiScaleOf(window_);
    placeScaled(window_, design, scale_);
    makeFont();
    createControls();
    applyFlatLook();
    ShowWindow(window_, SW_SHOW);
}

void Win32RecommendationPrompt::createControls() {
    HWND banner =
        createPictureBox(window_, kBannerId, scale_.toPhysical(designPlace(-2, 0, 735, 232)));
    setPicture(banner, pictureResource(LANTU_PICTURE_BANNER));
    std::vector<HWND> controls{banner};
    controls.push_back(place(window_, WC_EDITW, "", ES_AUTOHSCROLL, kEditId,
                             designPlace(-1, 231, 733, 62), scale_));
    controls.push_back(place(window_, WC_STATICW, "是否载入推荐课程？", SS_NOPREFIX, kFirstLabelId,
                             designPlace(8, 236, 716, 26), scale_));
    controls.push_back(place(window_, WC_STATICW,
                             "载入课程需要消耗一些时间，如暂不载入，稍后可手动载入！", SS_NOPREFIX,
                             kFirstLabelId + 1, designPlace(8, 262, 716, 26), scale_));
    for (const Button& b : kButtons) {
        controls.push_back(place(window_, WC_BUTTONW, b.caption, WS_TABSTOP | BS_PUSHBUTTON, b.id,
                                 designPlace(b.left, 305, b.width, 35), scale_));
    }
    for (HWND control : controls) {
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
    for (const Button& b : kButtons) {
        if (b.id == id && viewer_ != nullptr) {
            b.onClick(*viewer_);
        }
    }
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
