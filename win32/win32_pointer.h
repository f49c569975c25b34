#pragma once

#include "viewer/ports.h"
#include "win32/main_window.h"

namespace lantu::win32 {

// The window the system reports under the pointer, or the smallest visible
// sibling below it in the stacking order that also holds the point.
HWND windowUnder(POINT screenPoint);

class Win32Pointer : public Pointer {
public:
    explicit Win32Pointer(const MainWindowView& view) : view_(view) {}

    std::optional<Control> controlUnderPointer() override;

private:
    const MainWindowView& view_;
};

}  // namespace lantu::win32
