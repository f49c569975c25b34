#include "viewer/full_screen.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_viewer.h"
#include "viewer/dispatch.h"

namespace lantu {
namespace {

using testing::FakeViewer;
using testing::Log;

class FullScreenTest : public ::testing::Test {
protected:
    FullScreenTest() { f.log.clear(); }

    FakeViewer f;
    Dispatch dispatch{f.viewer};
};

TEST_F(FullScreenTest, ThePageEntersAndLeavesAndARepeatedRequestChangesNothing) {
    dispatch.fullScreenEvent(FullScreenEvent::PageAskedToEnter);
    dispatch.fullScreenEvent(FullScreenEvent::PageAskedToEnter);
    EXPECT_TRUE(f.fullScreen.active());
    dispatch.fullScreenEvent(FullScreenEvent::PageAskedToLeave);
    dispatch.fullScreenEvent(FullScreenEvent::PageAskedToLeave);
    EXPECT_FALSE(f.fullScreen.active());
    EXPECT_EQ(f.log, (Log{"fullScreen.enter", "fullScreen.leave"}));
}

// The page may never answer (its renderer hung): the player is home before
// it is asked anything, and its answer afterwards changes nothing.
TEST_F(FullScreenTest, TheUserLeavesAtOnceAndThePageIsToldAfter) {
    const struct {
        const char* how;
        void (*leave)(Dispatch&);
    } ways[] = {
        {"Esc or F11", [](Dispatch& d) { d.shortcutPressed(Shortcut::LeaveFullScreen); }},
        {"closing the window",
         [](Dispatch& d) { d.fullScreenEvent(FullScreenEvent::WindowClosed); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        dispatch.fullScreenEvent(FullScreenEvent::PageAskedToEnter);
        f.log.clear();
        way.leave(dispatch);
        EXPECT_EQ(f.log, (Log{"fullScreen.leave", "fullScreen.endPageFullScreen"}));
        dispatch.fullScreenEvent(FullScreenEvent::PageAskedToLeave);
        EXPECT_EQ(f.log.size(), 2u);
        EXPECT_FALSE(f.fullScreen.active());
    }
}

TEST_F(FullScreenTest, LeavingWhenThePlayerIsInItsPlaceDoesNothing) {
    dispatch.shortcutPressed(Shortcut::LeaveFullScreen);
    dispatch.fullScreenEvent(FullScreenEvent::WindowClosed);
    dispatch.fullScreenEvent(FullScreenEvent::PageAskedToLeave);
    EXPECT_TRUE(f.log.empty());
}

}  // namespace
}  // namespace lantu
