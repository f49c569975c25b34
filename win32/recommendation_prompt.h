#pragma once

#include <windows.h>

#include <string_view>

#include "viewer/ports.h"
#include "viewer/view_events.h"
#include "win32/dpi_scale.h"

namespace lantu::win32 {

// The start-up window that offers the two recommended catalogs, owned by the
// main window and built from its design table. It exists from load() until destroy() or until the
// user closes it; it is never shown again.
class Win32RecommendationPrompt : public RecommendationPrompt {
public:
    explicit Win32RecommendationPrompt(HWND owner) : owner_(owner) {}
    ~Win32RecommendationPrompt() override;

    // Where the buttons' presses are told.
    void forwardTo(ViewEvents& events) { events_ = &events; }
    HWND handle() const { return window_; }

    void load() override;
    bool exists() const override { return window_ != nullptr; }
    void hide() override;
    void destroy() override;

    // The strip below the design for the lesson to continue: its line and
    // its two buttons; the prompt grows to hold it and shrinks back without.
    void offerToContinue(std::string_view line);
    void withdrawContinueOffer();

private:
    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void makeFont();
    void changeScale(DpiScale scale, const RECT& suggested);
    void clicked(int id);

    HWND owner_;
    ViewEvents* events_ = nullptr;
    HWND window_ = nullptr;
    DpiScale scale_;
    HFONT font_ = nullptr;  // the viewer's font at scale_
    bool offering_ = false;
};

}  // namespace lantu::win32
