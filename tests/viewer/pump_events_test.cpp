#include "viewer/pump_events.h"

#include <gtest/gtest.h>

namespace lantu {
namespace {

class CountingClock : public Clock {
public:
    std::uint32_t now = 1000;
    int passes = 0;
    std::uint32_t tickCount() override { return now; }
    void sleep(int) override {}
    void processPendingEvents() override {
        ++passes;
        now += 3;
    }
};

TEST(PumpEvents, ReturnsAtOnceForZeroOrLess) {
    CountingClock clock;
    pumpEvents(clock, 0);
    pumpEvents(clock, -5);
    EXPECT_EQ(clock.passes, 0);
}

TEST(PumpEvents, ProcessesAtLeastOnceAndUntilTheTimeHasPassed) {
    CountingClock clock;
    pumpEvents(clock, 1);
    EXPECT_EQ(clock.passes, 1);
    clock.passes = 0;
    pumpEvents(clock, 10);  // until the tick count exceeds start + 10
    EXPECT_EQ(clock.passes, 4);
}

TEST(PumpEvents, SurvivesTheTickCountWrappingAround) {
    CountingClock clock;
    clock.now = 0xFFFFFFFEu;
    pumpEvents(clock, 10);
    EXPECT_EQ(clock.passes, 4);
}

}  // namespace
}  // namespace lantu
