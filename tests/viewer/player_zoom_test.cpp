#include "viewer/player_zoom.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_viewer.h"
#include "viewer/dispatch.h"

namespace lantu {
namespace {

using enum Control;
using testing::FakeViewer;
using testing::Log;

TEST(PlayerZoom, TheShortcutsStepThePlayerAndActualSizeGoesBack) {
    FakeViewer f;
    Dispatch dispatch(f.viewer);
    f.log.clear();
    dispatch.shortcutPressed(Shortcut::ZoomIn);
    dispatch.shortcutPressed(Shortcut::ZoomIn);
    dispatch.shortcutPressed(Shortcut::ZoomOut);
    dispatch.shortcutPressed(Shortcut::ActualSize);
    dispatch.shortcutPressed(Shortcut::ZoomOut);
    EXPECT_EQ(f.log,
              (Log{"超文本浏览框1.zoom=110", "超文本浏览框1.zoom=125", "超文本浏览框1.zoom=110",
                   "超文本浏览框1.zoom=100", "超文本浏览框1.zoom=90"}));
}

// The engine may start a new page at its own level; the viewer's holds.
TEST(PlayerZoom, EveryPageThePlayerShowsTakesTheLevelAgainAndTheOtherBrowserNone) {
    FakeViewer f;
    Dispatch dispatch(f.viewer);
    dispatch.shortcutPressed(Shortcut::ZoomIn);
    f.log.clear();
    dispatch.pageLoaded(超文本浏览框1);
    dispatch.pageLoaded(超文本浏览框2);
    dispatch.pageLoaded(超文本浏览框1);
    EXPECT_EQ(f.log, (Log{"超文本浏览框1.zoom=110", "超文本浏览框1.zoom=110"}));
}

TEST(PlayerZoom, TheZoomKeysActInFullScreenAndLeaveItAsItIs) {
    FakeViewer f;
    Dispatch dispatch(f.viewer);
    dispatch.fullScreenEvent(FullScreenEvent::PageAskedToEnter);
    f.log.clear();
    dispatch.shortcutPressed(Shortcut::ZoomIn);
    EXPECT_EQ(f.log, (Log{"超文本浏览框1.zoom=110"}));
    EXPECT_TRUE(f.fullScreen.active());
}

}  // namespace
}  // namespace lantu
