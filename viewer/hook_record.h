#pragma once

#include <functional>

#include "viewer/ports.h"

namespace lantu {

// Told where the right button went down, in client coordinates of the window
// that received it (negative when the press lies left of or above it).
using RightClickCallback = std::function<void(int x, int y, int zero)>;

// One window whose right-button presses and releases are swallowed. A filter
// chains to the widget's own handling by itself, so no previous procedure is kept.
struct HookRecord {
    WindowHandle window = nullptr;
    RightClickCallback callback;
};

}  // namespace lantu
