#include "viewer/zoom_steps.h"

#include <gtest/gtest.h>

namespace lantu {
namespace {

TEST(ZoomSteps, StepAsBrowsersDoAndHoldAtTheEnds) {
    struct Case {
        int from, direction, to;
    };
    const Case cases[] = {
        {100, +1, 110}, {100, -1, 90}, {105, +1, 110}, {105, -1, 100}, {25, -1, 25},
        {500, +1, 500}, {10, +1, 25},  {900, -1, 500}, {67, +1, 75},   {33, -1, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextZoomPercent(c.from, c.direction), c.to) << c.from << " " << c.direction;
    }
}

}  // namespace
}  // namespace lantu
