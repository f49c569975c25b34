#include "tests/win32/win32_fixture.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ostream>

#include "win32/waiting.h"

namespace lantu::win32::testing {

bool pumpUntil(const std::function<bool()>& done, int milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    while (!done()) {
        if (GetTickCount64() >= deadline) {
            return false;
        }
        MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        dispatchPendingMessages();
    }
    return true;
}

void settle() {
    pumpUntil(
        [] {
            MSG waiting;
            return PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE) == FALSE;
        },
        2000);
}

void PrintTo(const Place& place, std::ostream* out) {
    *out << "(" << place.left << ", " << place.top << ", " << place.width << " x " << place.height
         << ")";
}

Place placeOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

long Pixels::count(COLORREF colour) const {
    return static_cast<long>(std::count(colours.begin(), colours.end(), colour));
}

Pixels pixelsOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    PrintWindow(window, dc, 0);
    GdiFlush();
    Pixels pixels{width, {}};
    const auto* row = static_cast<const std::uint32_t*>(bits);
    for (int k = 0; k < width * height; ++k) {
        const std::uint32_t bgr = row[k];  // blue in the low byte
        pixels.colours.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return pixels;
}

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() /
            (L"lantu-win32-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             std::to_wstring(GetTickCount64()))) {
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// The drop's files as the shell hands them over; the window frees them.
HDROP filesToDrop(const std::vector<std::filesystem::path>& files) {
    std::wstring names;
    for (const std::filesystem::path& file : files) {
        names += file.wstring();
        names.push_back(L'\0');
    }
    names.push_back(L'\0');
    const std::size_t size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GHND, size);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

}  // namespace

void dropFiles(HWND window, const std::vector<std::filesystem::path>& files) {
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(filesToDrop(files)), 0);
}

}  // namespace lantu::win32::testing
