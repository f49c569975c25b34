#pragma once

#include <windows.h>

#include <optional>

#include "win32/thread_hook.h"

namespace lantu::win32 {

// The frames of the flat look's blue scheme.
inline constexpr COLORREF kFlatFrameColour = RGB(123, 158, 189);

// The flat look: the system's visual style for the standard controls, and
// the frames of push buttons and bordered edit boxes drawn in the scheme's
// blue. Once applied, for the windows of this thread that exist and every
// one made later, for as long as it lives.
class FlatLook {
public:
    void apply();

private:
    std::optional<ThreadHook> creations_;
};

// The flat look for `window` and the controls it holds now.
void flattenWindow(HWND window);

}  // namespace lantu::win32
