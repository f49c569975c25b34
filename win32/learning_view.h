#pragma once

#include <windows.h>

#include "viewer/learning_ports.h"
#include "viewer/view_events.h"

namespace lantu::win32 {

class Win32Viewer;

// What the Win32 view shows of the learning record: the marks as state
// images in both trees, the prompt's line for the lesson to continue, and the
// lesson page's video, read and started through the player's document.
class Win32LearningView : public LearningView {
public:
    explicit Win32LearningView(Win32Viewer& win32);
    ~Win32LearningView() override;
    Win32LearningView(const Win32LearningView&) = delete;
    Win32LearningView& operator=(const Win32LearningView&) = delete;

    // Where the video's state is told.
    void forwardTo(ViewEvents& events) { events_ = &events; }

    void followVideo(double startAt) override;
    void markChanged(Control tree, int item) override;
    void offerToContinue(std::string_view line) override;
    void withdrawContinueOffer() override;

private:
    static void CALLBACK videoTimerProcedure(HWND, UINT, UINT_PTR, DWORD);
    void readVideo();

    Win32Viewer& win32_;
    ViewEvents* events_ = nullptr;
    UINT_PTR videoTimer_ = 0;
    double startAt_ = 0;
    bool started_ = false;
};

}  // namespace lantu::win32
