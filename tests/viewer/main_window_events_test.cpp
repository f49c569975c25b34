#include "viewer/main_window_events.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "base/text_codec.h"
#include "tests/fakes/fake_viewer.h"
#include "texts/builtin_texts.h"
#include "viewer/exit_cleanup.h"

namespace lantu {
namespace {

using enum Control;
using testing::FakeViewer;
using testing::Log;

// The log without what other parts add to the start-up (the context-menu
// filters, the badge's place), and with each run of event passes as one "events".
Log startUpSteps(FakeViewer& f) {
    Log steps;
    for (const std::string& entry : f.log) {
        if (entry == "filter" || entry.starts_with("badge.move")) {
            continue;
        }
        if (entry == "events" && !steps.empty() && steps.back() == "events") {
            continue;
        }
        steps.push_back(entry);
    }
    return steps;
}

// What the start-up asks the two browsers to open, as the viewer reads it.
std::string startPageNavigation() {
    return "超文本浏览框1.navigate=" + gbkToUtf8Lossy(loadBuiltinText(builtin::startPageAddress()));
}
std::string downloadAreaNavigation() {
    return "超文本浏览框2.navigate=" +
           gbkToUtf8Lossy(loadBuiltinText(builtin::downloadAreaAddress()));
}

class StartUp : public ::testing::Test {
protected:
    StartUp() {
        f.clock.onEvents = [this] { f.log.push_back("events"); };
        f.state.currentPlayerPage = "<p>left over</p>";
    }
    FakeViewer f;
};

TEST_F(StartUp, RunsEveryStepInOrder) {
    OnMainWindowCreated(f.viewer);
    EXPECT_EQ(startUpSteps(f),
              (Log{"window.flatLook", "选择夹1.tab=2", "超文本浏览框1.navigate=", "events",
                   startPageNavigation(), "events", "超文本浏览框2.refresh",
                   "超文本浏览框1.refresh", "window.show", "window.acceptDrops", "events",
                   downloadAreaNavigation(), "prompt.load", "badge.load", "badge.draw",
                   "window.redraw", "requestAnnouncements"}));
    EXPECT_TRUE(f.state.currentPlayerPage.empty());
}

TEST_F(StartUp, StartPageBeforeTheWindowShowsAndDownloadAreaAfter) {
    OnMainWindowCreated(f.viewer);
    const auto at = [&](const std::string& entry) {
        return std::find(f.log.begin(), f.log.end(), entry) - f.log.begin();
    };
    const auto shown = at("window.show");
    EXPECT_LT(at(startPageNavigation()), shown);
    EXPECT_GT(at(downloadAreaNavigation()), shown);
    EXPECT_LT(shown, static_cast<long>(f.log.size()));
}

TEST_F(StartUp, PumpsLongEnoughForTheStartPage) {
    OnMainWindowCreated(f.viewer);
    EXPECT_GE(f.clock.ticks, 302u);
}

TEST_F(StartUp, LeavesTheTickerStoppedUntilTheAnnouncementsArrive) {
    OnMainWindowCreated(f.viewer);
    EXPECT_TRUE(f.window.shown);
    EXPECT_EQ(f.controls.timerPeriod(时钟_滚动公告), 0);
    EXPECT_EQ(f.controls.timerPeriod(时钟_文本变色), 500);
}

struct TickerCase {
    const char* name;
    std::vector<Text> announcements;
    int period;
};

class TickerStart : public ::testing::TestWithParam<TickerCase> {};

TEST_P(TickerStart, StartsOnlyWithTwoOrMoreEntries) {
    FakeViewer f;
    OnMainWindowCreated(f.viewer);
    OnAnnouncementsArrived(f.viewer, GetParam().announcements);
    EXPECT_EQ(f.state.announcementList, GetParam().announcements);
    EXPECT_EQ(f.controls.timerPeriod(时钟_滚动公告), GetParam().period);
}

INSTANTIATE_TEST_SUITE_P(StartUp, TickerStart,
                         ::testing::Values(TickerCase{"None", {}, 0}, TickerCase{"One", {"a|*"}, 0},
                                           TickerCase{"Two", {"a|*", "b|*"}, 150},
                                           TickerCase{"Three", {"a|*", "b|*", "c|*"}, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

// Says on stderr that it was released, so that a dying process can show it.
class ReportingDocument : public Document {
public:
    ~ReportingDocument() override { std::fputs("document released\n", stderr); }
    void write(std::string_view) override {}
};

TEST(ExitCleanup, FreesTheWholeSharedState) {
    SharedState state;
    state.searchResultItems = {1, 2};
    state.currentPlayerPage = "<p></p>";
    state.playerDocument = std::make_shared<ReportingDocument>();
    state.announcementList = {"a", "b"};
    state.hookTable.push_back(HookRecord{});
    releaseSharedState(state);
    EXPECT_TRUE(state.searchResultItems.empty());
    EXPECT_TRUE(state.currentPlayerPage.empty());
    EXPECT_EQ(state.playerDocument, nullptr);
    EXPECT_TRUE(state.announcementList.empty());
    EXPECT_TRUE(state.hookTable.empty());
}

TEST(MainWindowDestroyed, EndsTheProcessWithCodeZeroAfterTheCleanup) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            FakeViewer f;
            f.prompt.load();
            static SharedState state;
            state.playerDocument = std::make_shared<ReportingDocument>();
            registerExitCleanup(state);
            OnMainWindowDestroyed(f.viewer);
        },
        ::testing::ExitedWithCode(0), "document released");
}

}  // namespace
}  // namespace lantu
