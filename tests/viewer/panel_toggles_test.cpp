#include "viewer/panel_toggles.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_viewer.h"

namespace lantu {
namespace {

using enum Control;
using testing::FakeViewer;
using testing::Log;

class PanelToggles : public ::testing::Test {
protected:
    PanelToggles() {
        f.badge.created = true;
        f.window.outerLeft = 100;
        f.window.outerTop = 100;
        f.window.clientW = 1014;
    }
    FakeViewer f;
};

TEST_F(PanelToggles, HidingPlacesTheBadgeForHiddenBeforeTheCaptionChanges) {
    toggleCatalogPanel(f.viewer);
    EXPECT_EQ(f.log, (Log{"超文本浏览框1.left=2", "超文本浏览框1.width=1026", "badge.move=783,200",
                          "选择夹1.visible=false", "标签_当前位置.left=4",
                          "按钮_隐藏目录.caption=显示目录", "按钮_展开下载框.disabled=true"}));
}

TEST_F(PanelToggles, ShowingAgainReturnsPlayerBreadcrumbAndBadge) {
    toggleCatalogPanel(f.viewer);
    f.log.clear();
    toggleCatalogPanel(f.viewer);
    EXPECT_EQ(f.log, (Log{"超文本浏览框1.left=233", "超文本浏览框1.width=795", "badge.move=900,200",
                          "选择夹1.visible=true", "标签_当前位置.left=240",
                          "按钮_隐藏目录.caption=隐藏目录", "按钮_展开下载框.disabled=false"}));
}

TEST_F(PanelToggles, AnyOtherCaptionShowsTheCatalog) {
    f.controls[按钮_隐藏目录].caption = "别的";
    toggleCatalogPanel(f.viewer);
    EXPECT_EQ(f.controls.caption(按钮_隐藏目录), "隐藏目录");
    EXPECT_EQ(f.controls.left(超文本浏览框1), 233);
}

TEST_F(PanelToggles, CatalogToggleWithoutBadgeWindowMovesNoBadge) {
    f.badge.created = false;
    toggleCatalogPanel(f.viewer);
    EXPECT_EQ(f.log.size(), 6u);
    EXPECT_EQ(f.badge.x, 50);
}

TEST_F(PanelToggles, ExpandingWidensThePanelFromTheWidthReadBack) {
    f.controls[按钮_展开下载框].caption = "展开目录";
    toggleDownloadArea(f.viewer);
    EXPECT_EQ(f.log, (Log{"选择夹1.width=1012", "超文本浏览框2.width=1009", "树型框1.width=1008",
                          "树型框2.width=1008", "编辑框_查找内容.width=963", "按钮_查找.left=967",
                          "超文本浏览框1.visible=false", "按钮_隐藏目录.disabled=true",
                          "按钮_展开下载框.caption=收起目录"}));
}

TEST_F(PanelToggles, CollapsingRestoresTheFixedWidthsAndShowsThePlayer) {
    toggleDownloadArea(f.viewer);
    f.log.clear();
    toggleDownloadArea(f.viewer);
    EXPECT_EQ(f.log, (Log{"选择夹1.width=234", "超文本浏览框2.width=231", "树型框1.width=231",
                          "树型框2.width=231", "编辑框_查找内容.width=184", "按钮_查找.left=188",
                          "按钮_隐藏目录.disabled=false", "超文本浏览框1.visible=true",
                          "按钮_展开下载框.caption=展开目录"}));
}

TEST_F(PanelToggles, ExpandingLeavesTabBreadcrumbAndBadgeAlone) {
    f.controls.setCurrentTab(1);
    toggleDownloadArea(f.viewer);
    EXPECT_EQ(f.controls.currentTab(), 1);
    EXPECT_EQ(f.controls.left(标签_当前位置), 232);
    EXPECT_EQ(f.badge.x, 50);
}

TEST_F(PanelToggles, ATabChangeReloadsOnlyTheDownloadArea) {
    OnCatalogTabChanged(f.viewer);
    EXPECT_EQ(f.log, (Log{"超文本浏览框2.refresh"}));
}

}  // namespace
}  // namespace lantu
