#pragma once

#include <windows.h>

#include <string_view>

#include "win32/dpi_scale.h"

namespace lantu::win32 {

// A picture decoded from the bytes of an image file (PNG, GIF, whatever the
// system's imaging component reads): 32-bit pixels with premultiplied alpha,
// top row first, in a DIB section that GDI draws and UpdateLayeredWindow
// takes, at the size its design pixels have at `scale` (smoothed by the
// imaging component's high-quality scaler). 0 x 0, without a bitmap, when
// the bytes do not decode.
class Picture {
public:
    Picture() = default;
    Picture(std::string_view fileBytes, DpiScale scale);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;

    HBITMAP bitmap() const { return bitmap_; }
    DpiScale scale() const { return scale_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    HBITMAP bitmap_ = nullptr;
    DpiScale scale_;
    int width_ = 0;
    int height_ = 0;
};

// The bytes of a picture compiled into the program (an RCDATA resource).
std::string_view pictureResource(int id);

// Draws the picture at (left, top) of `dc`, blending its transparent parts.
void drawPicture(HDC dc, const Picture& picture, int left, int top);

}  // namespace lantu::win32
