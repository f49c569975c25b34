#include "net/connectivity.h"

#include <gtest/gtest.h>

#include <deque>

#include "net/web_address.h"
#include "ui/ports.h"

namespace lantu {
namespace {

class SleepCountingClock : public Clock {
public:
    std::vector<int> sleeps;
    std::uint32_t tickCount() override { return 0; }
    void sleep(int milliseconds) override { sleeps.push_back(milliseconds); }
    void processPendingEvents() override {}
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

TEST(LoopbackAddress, NamesThisComputer) {
    for (const char* address :
         {"http://127.0.0.1:8765/", "http://127.3.2.1/x", "https://localhost",
          "HTTP://LocalHost:80/a", "http://[::1]:8765/", "http://user@127.0.0.1/"}) {
        EXPECT_TRUE(isLoopbackAddress(address)) << address;
    }
    for (const char* address :
         {"http://128.0.0.1/", "http://127.0.0.1.example.com/", "http://localhost.example.com/",
          "http://127.0.0.1@example.com/", "ftp://127.0.0.1/", "127.0.0.1", ""}) {
        EXPECT_FALSE(isLoopbackAddress(address)) << address;
    }
}

}  // namespace
}  // namespace lantu
