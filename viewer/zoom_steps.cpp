#include "viewer/zoom_steps.h"

#include <algorithm>
#include <array>

namespace lantu {
namespace {

constexpr std::array kSteps{25,  33,  50,  67,  75,  80,  90,  100, 110,
                            125, 150, 175, 200, 250, 300, 400, 500};

}  // namespace

int nextZoomPercent(int percent, int direction) {
    if (direction > 0) {
        const auto* step = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
        return step == kSteps.end() ? kSteps.back() : *step;
    }
    const auto* step = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    return step == kSteps.begin() ? kSteps.front() : *(step - 1);
}

}  // namespace lantu
