#include "viewer/ticker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "tests/fakes/fake_viewer.h"

namespace lantu {
namespace {

using enum Control;
using testing::FakeViewer;

class Ticker : public ::testing::Test {
protected:
    Ticker() {
        // The server's text goes into the label as it stands, markup and all.
        f.state.announcementList = {gbk("第一条公告"), "http://127.0.0.1:8080/first",
                                    gbk("第二条<br>公告"), "*"};
        f.controls[时钟_滚动公告].timerPeriod = kTickerPeriod;
    }

    // Ticks until the ticker rests at the middle; the number of ticks taken.
    int ticksToRest(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            const int before = f.clock.eventPasses;
            ticker.OnTick(f.viewer);
            if (f.clock.eventPasses != before) {
                return n;
            }
        }
        return -1;
    }

    int labelTop() { return f.controls.top(标签_滚动广告); }

    FakeViewer f;
    AnnouncementTicker ticker;
};

TEST_F(Ticker, TheFirstTextReachesTheMiddleAfterThirtyTicksAndRestsThere) {
    ASSERT_EQ(labelTop(), 34);
    int periodDuringRest = -1;
    f.clock.onEvents = [&] { periodDuringRest = f.controls.timerPeriod(时钟_滚动公告); };
    const std::uint32_t before = f.clock.ticks;

    EXPECT_EQ(ticksToRest(), 30);
    EXPECT_EQ(labelTop(), 4);
    EXPECT_EQ(f.controls.caption(标签_滚动广告), "第一条公告");
    EXPECT_EQ(periodDuringRest, 0);  // its own timer cannot tick into the rest
    EXPECT_GT(f.clock.ticks - before, 1100u);
    EXPECT_EQ(f.controls.timerPeriod(时钟_滚动公告), kTickerPeriod);
}

TEST_F(Ticker, TheTextLeavesAtTheTopAndTheNextOneComesInBlueFromBelow) {
    ASSERT_EQ(ticksToRest(), 30);
    f.controls[标签_滚动广告].textColour = AnnouncementTicker::kClickedColour;
    for (int n = 0; n < 25; ++n) {
        ticker.OnTick(f.viewer);
    }
    EXPECT_EQ(labelTop(), -21);
    EXPECT_EQ(ticker.announcementIndex(), 0);

    ticker.OnTick(f.viewer);  // reaches -22: the next pair, just below the viewport
    EXPECT_EQ(ticker.announcementIndex(), 1);
    EXPECT_EQ(labelTop(), 22);
    EXPECT_EQ(f.controls[标签_滚动广告].textColour, AnnouncementTicker::kNewTextColour);

    EXPECT_EQ(ticksToRest(), 18);
    EXPECT_EQ(f.controls.caption(标签_滚动广告), "第二条<br>公告");

    for (int n = 0; n < 26; ++n) {
        ticker.OnTick(f.viewer);
    }
    EXPECT_EQ(ticker.announcementIndex(), 0);  // back to the first pair
    EXPECT_EQ(ticksToRest(), 18);
    EXPECT_EQ(f.controls.caption(标签_滚动广告), "第一条公告");
}

TEST_F(Ticker, CentresOfDifferentParityNeverMeetSoThereIsNoRest) {
    f.controls[标签_滚动广告].height = 13;
    EXPECT_EQ(ticksToRest(300), -1);
}

TEST_F(Ticker, HoldsStillWhileThePointerIsOnTheTicker) {
    for (int n = 0; n < 5; ++n) {
        ticker.OnTick(f.viewer);
    }
    for (const Control hovered : {标签_滚动广告, 图片框_滚动广告}) {
        f.pointer.under = hovered;
        f.log.clear();
        ticker.OnTick(f.viewer);
        EXPECT_EQ(labelTop(), 29);
        EXPECT_EQ(f.log, (testing::Log{"图片框_整体分组.raise", "标签_滚动广告.visible=true"}));
    }
    f.pointer.under = 图片框_QQ;
    ticker.OnTick(f.viewer);
    EXPECT_EQ(labelTop(), 28);
    EXPECT_EQ(f.controls.caption(标签_滚动广告), "第一条公告");
}

TEST_F(Ticker, TheCaptionIsSetOnlyWhenTheTextChanges) {
    f.state.announcementList = {gbk("甲"), "*", gbk("乙"), "*", gbk("丙"), "*"};
    for (int n = 0; n < 30 + 26 + 2 * 44 + 1; ++n) {  // three texts, and the first again
        ticker.OnTick(f.viewer);
    }
    std::vector<std::string> captions;
    std::copy_if(
        f.log.begin(), f.log.end(), std::back_inserter(captions),
        [](const std::string& entry) { return entry.starts_with("标签_滚动广告.caption"); });
    EXPECT_EQ(captions,
              (std::vector<std::string>{"标签_滚动广告.caption=甲", "标签_滚动广告.caption=乙",
                                        "标签_滚动广告.caption=丙", "标签_滚动广告.caption=甲"}));
}

TEST_F(Ticker, TheBreadcrumbUnderThePointerComesOnTopAndHidesTheText) {
    f.pointer.under = 标签_当前位置;
    ticker.OnTick(f.viewer);
    EXPECT_EQ(f.controls[标签_当前位置].raised, 1);
    EXPECT_FALSE(f.controls.visible(标签_滚动广告));
    EXPECT_EQ(labelTop(), 33);  // the breadcrumb is not the ticker: it moves on

    f.pointer.under.reset();
    ticker.OnTick(f.viewer);
    EXPECT_EQ(f.controls[图片框_整体分组].raised, 1);
    EXPECT_TRUE(f.controls.visible(标签_滚动广告));
}

// The pointer is read once for both steps of a tick, but the rest lets the
// user move it: the breadcrumb reached meanwhile is found at once.
TEST_F(Ticker, ThePointerMovedDuringTheRestCountsForTheBreadcrumb) {
    f.clock.onEvents = [this] { f.pointer.under = 标签_当前位置; };
    ASSERT_EQ(ticksToRest(), 30);
    EXPECT_EQ(f.controls[标签_当前位置].raised, 1);
    EXPECT_FALSE(f.controls.visible(标签_滚动广告));
}

class TickerClick : public Ticker {
protected:
    // Advances to pair `index` by letting texts pass; false when it does not
    // come round in the ticks every pair of the list passing would take.
    bool showPair(int index) {
        const int limit = kTicksPerText * static_cast<int>(f.state.announcementList.size());
        for (int ticks = 0; ticker.announcementIndex() != index; ++ticks) {
            if (ticks == limit) {
                return false;
            }
            ticker.OnTick(f.viewer);
        }
        return true;
    }

    static constexpr int kTicksPerText = 100;  // a text rises in and out in fewer
};

TEST_F(TickerClick, OpensThePageOfTheTextShownAndTurnsItDarkRed) {
    ticker.OnClicked(f.viewer);
    EXPECT_EQ(f.controls[标签_滚动广告].textColour, AnnouncementTicker::kClickedColour);
    EXPECT_EQ(f.shell.opened, std::vector<std::string>{"http://127.0.0.1:8080/first"});
    ticker.OnClicked(f.viewer);
    EXPECT_EQ(f.shell.opened.size(), 2u);
}

TEST_F(TickerClick, AnAsteriskMeansNoPage) {
    ASSERT_TRUE(showPair(1));
    ticker.OnClicked(f.viewer);
    EXPECT_EQ(f.controls[标签_滚动广告].textColour, AnnouncementTicker::kClickedColour);
    EXPECT_TRUE(f.shell.opened.empty());
}

TEST_F(TickerClick, OnlyWebAddressesAreHandedToTheDesktop) {
    for (const char* link :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x", "calc.exe", "",
          "http://127.0.0.1/\" --new-window file:///c:/", "http://127.0.0.1/a|calc",
          "http://127.0.0.1/^&calc", "http://127.0.0.1/<x>", "http://127.0.0.1\\share\\x.exe",
          "http://127.0.0.1/a\tb"}) {
        f.state.announcementList[1] = link;
        ticker.OnClicked(f.viewer);
    }
    EXPECT_TRUE(f.shell.opened.empty());
    f.state.announcementList[1] = "https://127.0.0.1/secure";
    ticker.OnClicked(f.viewer);
    EXPECT_EQ(f.shell.opened, std::vector<std::string>{"https://127.0.0.1/secure"});
}

TEST_F(TickerClick, TheLastTextOfAnOddLengthListOnlyChangesColour) {
    f.state.announcementList = {gbk("甲"), "http://127.0.0.1/a", gbk("乙")};
    ASSERT_TRUE(showPair(1));
    ticker.OnTick(f.viewer);
    EXPECT_EQ(f.controls.caption(标签_滚动广告), "乙");
    ticker.OnClicked(f.viewer);
    EXPECT_EQ(f.controls[标签_滚动广告].textColour, AnnouncementTicker::kClickedColour);
    EXPECT_TRUE(f.shell.opened.empty());
    EXPECT_TRUE(showPair(0));  // and the list starts over
}

TEST_F(TickerClick, AClickDuringTheRestOpensThePageOfTheRestingText) {
    f.clock.onEvents = [&] {
        if (f.shell.opened.empty()) {
            ticker.OnClicked(f.viewer);
        }
    };
    ASSERT_EQ(ticksToRest(), 30);
    EXPECT_EQ(f.shell.opened, std::vector<std::string>{"http://127.0.0.1:8080/first"});
}

}  // namespace
}  // namespace lantu
