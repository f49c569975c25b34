#pragma once

#include <windows.h>

#include "viewer/ports.h"

namespace lantu::win32 {

// The player browser's window over the whole screen while its page shows an
// element full screen (a video's full-screen button), and back in exactly its
// place, size and stacking after. Where the system's control shows such an
// element over its own area only, the screen is filled this way; where it
// covers the screen by itself, the player under it changes nothing seen. The
// main window and its other controls are not touched meanwhile.
class FullScreenPlayer : public FullScreen {
public:
    explicit FullScreenPlayer(HWND player) : player_(player) {}
    FullScreenPlayer(const FullScreenPlayer&) = delete;
    FullScreenPlayer& operator=(const FullScreenPlayer&) = delete;

    bool active() const override { return home_ != nullptr; }
    void enter() override;
    void leave() override;
    void endPageFullScreen() override;

    // The one whose player window `window` is while it covers the screen.
    static FullScreenPlayer* covering(HWND window);

private:
    HWND player_;
    HWND home_ = nullptr;   // its parent while in its place
    HWND above_ = nullptr;  // the sibling just above it, or null when it was the top
    RECT place_{};          // in the parent's client area
    LONG_PTR style_ = 0;
};

}  // namespace lantu::win32
