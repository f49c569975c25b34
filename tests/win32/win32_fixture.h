#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog_tree.h"
#include "viewer/shared_state.h"
#include "win32/win32_viewer.h"

namespace lantu::win32::testing {

// Lets them run until `done` holds; false when `milliseconds` passed first.
bool pumpUntil(const std::function<bool()>& done, int milliseconds);
// Lets the windows take every message waiting for them.
void settle();

// A rectangle as left, top, width, height, to compare with a design.
struct Place {
    int left, top, width, height;
    bool operator==(const Place&) const = default;
};
void PrintTo(const Place& place, std::ostream* out);

// A window's place in its parent's client area, read back from the system.
Place placeOf(HWND window);
std::wstring textOf(HWND window);

// What a window draws of itself, its frame included, as the system prints it:
// row by row from the top-left corner.
struct Pixels {
    int width = 0;
    std::vector<COLORREF> colours;

    COLORREF at(int x, int y) const { return colours[static_cast<std::size_t>(y * width + x)]; }
    long count(COLORREF colour) const;
};
Pixels pixelsOf(HWND window);

// A fresh viewer with every window made, not yet wired or started.
class Win32ViewerTest : public ::testing::Test {
protected:
    HWND window(Control c) { return win32.view().window(c); }
    HWND mainWindow() { return win32.view().handle(); }
    Controls& controls() { return win32.viewer().controls; }

    SharedState state;
    CatalogTree catalogTree;
    CatalogTree resultsTree;
    Win32Viewer win32{state, catalogTree, resultsTree};
};

// A folder of the test's own, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Drops files on a window as the shell does, with a WM_DROPFILES message.
void dropFiles(HWND window, const std::vector<std::filesystem::path>& files);

}  // namespace lantu::win32::testing
