#pragma once

#include <windows.h>

// Every number of the design is in pixels at 96 per inch; a window shows them
// at its monitor's DPI. This is the one crossing between the two: the ports
// hand the handlers design pixels and set physical ones.
namespace lantu::win32 {

inline constexpr int kDesignDpi = 96;

class DpiScale {
public:
    explicit constexpr DpiScale(int dpi = kDesignDpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}

    constexpr int dpi() const { return dpi_; }

    // Both round to the nearest pixel, halves away from zero. At 96 DPI and
    // above a design value read back after it was set is the value set, so
    // the handlers' arithmetic on read-back geometry stays exact.
    constexpr int toPhysical(int design) const { return divideRounded(design, dpi_, kDesignDpi); }
    constexpr int toDesign(int physical) const { return divideRounded(physical, kDesignDpi, dpi_); }

    RECT toPhysical(const RECT& design) const;
    RECT toDesign(const RECT& physical) const;

    bool operator==(const DpiScale&) const = default;

private:
    static constexpr int divideRounded(int value, int multiplier, int divisor) {
        const long long twice = 2LL * value * multiplier;
        const long long rounded = twice >= 0 ? (twice + divisor) / (2LL * divisor)
                                             : -((-twice + divisor) / (2LL * divisor));
        return static_cast<int>(rounded);
    }

    int dpi_;
};

// The DPI a window is shown at: its monitor's where the system scales per
// monitor (Windows 10 1607 and later), the system's DPI before that.
DpiScale dpiScaleOf(HWND window);

// A window's rectangle in its parent's client area (the screen for a
// top-level window), in physical pixels.
RECT placeInParent(HWND window);

// Moves and sizes a window to a rectangle in design pixels.
void placeScaled(HWND window, const RECT& design, DpiScale scale);

}  // namespace lantu::win32
