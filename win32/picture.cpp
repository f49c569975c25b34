#include "win32/picture.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <utility>

namespace lantu::win32 {
namespace {

using Microsoft::WRL::ComPtr;

ComPtr<IWICBitmapSource> decodeFirstFrame(std::string_view bytes) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    if (bytes.empty() ||
        FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(
            stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                         static_cast<DWORD>(bytes.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom))) {
        return nullptr;
    }
    return converter;
}

// Fant interpolation: the best the imaging component offers on every Windows
// from 7 on. At the design's own scale the pixels go through unchanged.
ComPtr<IWICBitmapSource> scaled(ComPtr<IWICBitmapSource> source, DpiScale scale) {
    UINT width = 0;
    UINT height = 0;
    if (scale == DpiScale() || FAILED(source->GetSize(&width, &height))) {
        return source;
    }
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmapScaler> scaler;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateBitmapScaler(&scaler)) ||
        FAILED(scaler->Initialize(
            source.Get(), static_cast<UINT>(std::max(scale.toPhysical(static_cast<int>(width)), 1)),
            static_cast<UINT>(std::max(scale.toPhysical(static_cast<int>(height)), 1)),
            WICBitmapInterpolationModeFant))) {
        return nullptr;
    }
    return scaler;
}

}  // namespace

Picture::Picture(std::string_view fileBytes, DpiScale scale) : scale_(scale) {
    ComPtr<IWICBitmapSource> source = decodeFirstFrame(fileBytes);
    if (source) {
        source = scaled(source, scale);
    }
    UINT width = 0;
    UINT height = 0;
    if (!source || FAILED(source->GetSize(&width, &height)) || width == 0 || height == 0) {
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        return;
    }
    const UINT stride = width * 4;
    if (FAILED(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return;
    }
    bitmap_ = bitmap;
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
}

Picture::~Picture() {
    if (bitmap_ != nullptr) {
        DeleteObject(bitmap_);
    }
}

Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)),
      scale_(other.scale_),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        if (bitmap_ != nullptr) {
            DeleteObject(bitmap_);
        }
        bitmap_ = std::exchange(other.bitmap_, nullptr);
        scale_ = other.scale_;
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

std::string_view pictureResource(int id) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    if (loaded == nullptr) {
        return {};
    }
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found)};
}

void drawPicture(HDC dc, const Picture& picture, int left, int top) {
    if (picture.bitmap() == nullptr) {
        return;
    }
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, picture.bitmap());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, left, top, picture.width(), picture.height(), memory, 0, 0, picture.width(),
               picture.height(), blend);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

}  // namespace lantu::win32
