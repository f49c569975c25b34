#include "viewer/connectivity_probe.h"

#include <gtest/gtest.h>

#include <deque>

namespace lantu {
namespace {

class SleepCountingClock : public Clock {
public:
    std::vector<int> sleeps;
    std::uint32_t tickCount() override { return 0; }
    void sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
    void processPendingEvents() override {}
    void processEventsFor(int) override {}
    void waitFor(const std::function<void()>&) override {
        ADD_FAILURE() << "the probe never waits";
    }
    bool waiting() const override { return false; }
};

struct ProbeCase {
    std::deque<bool> answers;
    bool online;
    int queries;
    std::vector<int> sleeps;
};

TEST(ProbeConnectivity, AsksUpToThreeTimesOneSecondApart) {
    for (const ProbeCase& c : {
             ProbeCase{{true}, true, 1, {}},
             ProbeCase{{false, true}, true, 2, {1000}},
             ProbeCase{{false, false, true}, true, 3, {1000, 1000}},
             ProbeCase{{false, false, false}, false, 3, {1000, 1000}},
         }) {
        SleepCountingClock clock;
        std::deque<bool> answers = c.answers;
        int queries = 0;
        bool online = probeConnectivity(clock, [&] {
            ++queries;
            bool answer = answers.front();
            answers.pop_front();
            return answer;
        });
        EXPECT_EQ(online, c.online);
        EXPECT_EQ(queries, c.queries);
        EXPECT_EQ(clock.sleeps, c.sleeps);
    }
}

}  // namespace
}  // namespace lantu
