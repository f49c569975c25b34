#include "viewer/badge_placement.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/fakes/fake_viewer.h"

namespace lantu {
namespace {

using testing::FakeViewer;

struct Placement {
    int left, top, width;
    CatalogState state;
    int badgeLeft, badgeTop;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << "main window " << p.left << "," << p.top << " width " << p.width
        << (p.state == CatalogState::Shown ? " Shown" : " Hidden") << " -> " << p.badgeLeft << ","
        << p.badgeTop;
}

class BadgePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(BadgePlacement, FollowsTheMainWindowAndStaysOnTheScreen) {
    const Placement p = GetParam();
    FakeViewer f;
    f.badge.created = true;
    f.screen.w = 1920;
    f.screen.h = 1080;
    f.window.outerLeft = p.left;
    f.window.outerTop = p.top;
    f.window.outerWidth = p.width;
    positionBadge(f.viewer, p.state);
    EXPECT_EQ(f.badge.x, p.badgeLeft);
    EXPECT_EQ(f.badge.y, p.badgeTop);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadgePlacement,
    ::testing::Values(Placement{100, 100, 1030, CatalogState::Shown, 900, 200},
                      Placement{100, 100, 1030, CatalogState::Hidden, 783, 200},
                      Placement{1500, 100, 1030, CatalogState::Shown, 1690, 200},
                      Placement{1500, 100, 1030, CatalogState::Hidden, 1573, 200},
                      Placement{-400, 100, 600, CatalogState::Shown, 30, 200},
                      Placement{100, 900, 1030, CatalogState::Shown, 900, 900},
                      Placement{100, -80, 1030, CatalogState::Shown, 900, 30},
                      // Exactly at the thresholds nothing is clamped.
                      Placement{920, 830, 1030, CatalogState::Shown, 1720, 930},
                      Placement{-769, -69, 1030, CatalogState::Shown, 31, 31}));

TEST(BadgePlacementRules, NothingHappensWithoutABadgeWindow) {
    FakeViewer f;
    positionBadge(f.viewer, CatalogState::Shown);
    OnMainWindowMoved(f.viewer);
    EXPECT_TRUE(f.log.empty());
}

TEST(BadgePlacementRules, TheToggleCaptionTellsTheState) {
    EXPECT_EQ(catalogStateOfCaption("隐藏目录"), CatalogState::Shown);
    EXPECT_EQ(catalogStateOfCaption("显示目录"), CatalogState::Hidden);
    EXPECT_EQ(catalogStateOfCaption("隐藏"), std::nullopt);
    EXPECT_EQ(catalogStateOfCaption(""), std::nullopt);
}

TEST(BadgePlacementRules, EveryMoveOfTheMainWindowRePlacesTheBadgeForTheCaption) {
    FakeViewer f;
    f.badge.created = true;
    f.window.outerLeft = 70;  // dragged right in steps of 10
    f.window.outerTop = 100;
    for (int step = 0; step < 3; ++step) {
        f.window.outerLeft += 10;
        OnMainWindowMoved(f.viewer);
    }
    EXPECT_EQ(f.log,
              (testing::Log{"badge.move=880,200", "badge.move=890,200", "badge.move=900,200"}));

    f.controls[Control::按钮_隐藏目录].caption = "显示目录";
    OnMainWindowMoved(f.viewer);
    EXPECT_EQ(f.badge.x, 783);

    f.controls[Control::按钮_隐藏目录].caption = "其他";
    f.log.clear();
    OnMainWindowMoved(f.viewer);
    EXPECT_TRUE(f.log.empty());
}

}  // namespace
}  // namespace lantu
