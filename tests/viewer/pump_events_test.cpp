#include "viewer/pump_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lantu {
namespace {

// A clock whose waits for events end early when an event comes: each wait
// lasts at most `eventEvery` milliseconds.
class WaitingClock : public Clock {
public:
    std::uint32_t now = 1000;
    int eventEvery = 1'000'000;
    std::vector<int> waits;
    std::uint32_t tickCount() override { return now; }
    void sleep(int) override { ADD_FAILURE() << "pumping events never sleeps"; }
    void processPendingEvents() override { ADD_FAILURE() << "pumping events waits for them"; }
    void processEventsFor(int milliseconds) override {
        waits.push_back(milliseconds);
        now += static_cast<std::uint32_t>(std::min(milliseconds, eventEvery));
    }
    void waitFor(const std::function<void()>&) override { ADD_FAILURE() << "pumping never waits"; }
    bool waiting() const override { return false; }
};

TEST(PumpEvents, ReturnsAtOnceForZeroOrLess) {
    WaitingClock clock;
    pumpEvents(clock, 0);
    pumpEvents(clock, -5);
    EXPECT_TRUE(clock.waits.empty());
}

TEST(PumpEvents, WaitsForEventsUntilPastTheDeadlineInOnePassWhenNothingComes) {
    WaitingClock clock;
    pumpEvents(clock, 1);
    EXPECT_EQ(clock.waits, std::vector<int>{2});
    clock.waits.clear();
    pumpEvents(clock, 1100);
    EXPECT_EQ(clock.waits, std::vector<int>{1101});
}

TEST(PumpEvents, AfterAnEventGoesOnWaitingForTheRestOfTheTime) {
    WaitingClock clock;
    clock.eventEvery = 400;
    pumpEvents(clock, 1100);
    EXPECT_EQ(clock.waits, (std::vector<int>{1101, 701, 301}));
    EXPECT_EQ(clock.now, 1000u + 1101u);
}

TEST(PumpEvents, SurvivesTheTickCountWrappingAround) {
    WaitingClock clock;
    clock.now = 0xFFFFFFFEu;
    clock.eventEvery = 3;
    pumpEvents(clock, 10);
    EXPECT_EQ(clock.waits.size(), 4u);
    EXPECT_EQ(clock.now, 0xFFFFFFFEu + 11u);
}

}  // namespace
}  // namespace lantu
