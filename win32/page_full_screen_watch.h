#pragma once

#include <windows.h>

#include <oaidl.h>
#include <wrl/client.h>

#include <functional>

namespace lantu::win32 {

class FullScreenListener;

// Learns when the page a browser control shows puts an element over the
// screen (a video's full-screen button) and when it stops. The control has no
// documented way to tell its host; the document tells its own scripts, with
// its change event (MSFullscreenChange), and the watch listens to that event
// of every document the control shows. A document without it (an older
// document mode) is asked instead, a few times a second, only while it holds
// a lesson page and the window is free: never while a wait holds input back,
// the window is minimised or a modal box is up, where a player taking the
// screen would cover the box and take input.
class PageFullScreenWatch {
public:
    // `browser` is the control's window, whose timer the asking uses;
    // `changed` hears each change.
    PageFullScreenWatch(HWND browser, std::function<void(bool fullScreen)> changed);
    ~PageFullScreenWatch();
    PageFullScreenWatch(const PageFullScreenWatch&) = delete;
    PageFullScreenWatch& operator=(const PageFullScreenWatch&) = delete;

    // The document the control shows now; `lessonPage` when it holds one.
    void follow(IDispatch* document, bool lessonPage);
    // The control is leaving its document: a page gone shows nothing full screen.
    void forget();
    // Whether the document is asked rather than listened to.
    bool asking() const { return asking_; }

    // For the browser's window: its kPageFullScreenChanged, and its timer's tick.
    void changeHeard();
    static constexpr UINT_PTR kTimer = 0x4657;
    void tick();
    // Whether a page in `browser` may be asked now.
    static bool mayAsk(HWND browser);

    // Asks the page to show its element in its place again.
    void exitPageFullScreen();

private:
    friend class FullScreenListener;
    void stopListening();
    void check();

    HWND browser_;
    std::function<void(bool)> changed_;
    FullScreenListener* listener_;
    Microsoft::WRL::ComPtr<IDispatch> document_;
    bool listening_ = false;
    bool asking_ = false;
    bool fullScreen_ = false;
};

}  // namespace lantu::win32
