#include "win32/picture_box.h"

#include "win32/control_subclasses.h"
#include "win32/dpi_scale.h"
#include "win32/picture.h"
#include "win32/window_class.h"
#include "win32/window_messages.h"

namespace lantu::win32 {
namespace {

constexpr wchar_t kClassName[] = L"LantuPictureBox";

struct BoxPicture {
    std::string_view file;
    Picture shown;
};

BoxPicture* pictureOf(HWND box) {
    return reinterpret_cast<BoxPicture*>(GetWindowLongPtrW(box, GWLP_USERDATA));
}

void paint(HWND box) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(box, &paint);
    if (BoxPicture* picture = pictureOf(box)) {
        if (const DpiScale scale = dpiScaleOf(box); picture->shown.scale() != scale) {
            picture->shown = Picture(picture->file, scale);
        }
        drawPicture(dc, picture->shown, 0, 0);
    }
    EndPaint(box, &paint);
}

LRESULT CALLBACK boxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (forwardNotification(box, message, wParam, lParam, &result)) {
        return result;
    }
    switch (message) {
        case WM_PAINT:
            paint(box);
            return 0;
        case WM_LBUTTONUP:
            SendMessageW(GetAncestor(box, GA_ROOT), kControlClicked, 0,
                         reinterpret_cast<LPARAM>(box));
            return 0;
        case WM_NCDESTROY:
            delete pictureOf(box);
            SetWindowLongPtrW(box, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

}  // namespace

HWND createPictureBox(HWND parent, int id, const RECT& place) {
    registerWindowClass(kClassName, boxProcedure, systemColourBrush(COLOR_BTNFACE));
    return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place.left,
                           place.top, place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

void setPicture(HWND box, std::string_view pictureFile) {
    delete pictureOf(box);
    const DpiScale scale = dpiScaleOf(box);
    SetWindowLongPtrW(
        box, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(new BoxPicture{pictureFile, Picture(pictureFile, scale)}));
    InvalidateRect(box, nullptr, TRUE);
}

}  // namespace lantu::win32
