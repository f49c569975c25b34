#include "viewer/layout_main_window.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/fakes/fake_viewer.h"

namespace lantu {
namespace {

using enum Control;
using testing::FakeViewer;
using testing::Log;

struct Arrangement {
    const char* name;
    const char* catalogCaption;
    const char* downloadCaption;
};

// The three arrangements the toggles can reach, and what a size change gives in each.
class LayoutByArrangement : public ::testing::TestWithParam<Arrangement> {};

TEST_P(LayoutByArrangement, PlacesEveryControlForTheClientSize) {
    FakeViewer f;
    f.controls[按钮_隐藏目录].caption = GetParam().catalogCaption;
    f.controls[按钮_展开下载框].caption = GetParam().downloadCaption;
    const int cw = 1114, ch = 700;
    f.window.clientW = cw;
    f.window.clientH = ch;

    layoutMainWindow(f.viewer);

    const bool hidden = std::string(GetParam().catalogCaption) == "显示目录";
    const bool expanded = std::string(GetParam().downloadCaption) == "收起目录";
    const int player = hidden ? cw + 12 : cw - 219;
    EXPECT_EQ(f.controls.left(图片框_整体分组), cw - 303);
    EXPECT_EQ(f.controls.height(选择夹1), ch - 37);
    EXPECT_EQ(f.controls.height(树型框1), ch - 58);
    EXPECT_EQ(f.controls.height(树型框2), ch - 93);
    EXPECT_EQ(f.controls.height(超文本浏览框2), ch - 58);
    EXPECT_EQ(f.controls.height(超文本浏览框1), ch - 58);
    EXPECT_EQ(f.controls.width(超文本浏览框1), player);
    EXPECT_EQ(f.controls.width(标签_当前位置), player);
    EXPECT_EQ(f.controls.width(选择夹1), expanded ? cw - 2 : 234);
    EXPECT_EQ(f.controls.width(树型框1), expanded ? cw - 6 : 231);
    EXPECT_EQ(f.controls.width(树型框2), expanded ? cw - 6 : 231);
    EXPECT_EQ(f.controls.width(超文本浏览框2), expanded ? cw - 4 : 231);
    EXPECT_EQ(f.controls.width(编辑框_查找内容), expanded ? cw - 51 : 184);
    EXPECT_EQ(f.controls.left(按钮_查找), expanded ? cw - 47 : 188);
    // The layout only places: captions, visibility and the disabled flags stay.
    for (const std::string& entry : f.log) {
        EXPECT_TRUE(entry.find(".left=") != std::string::npos ||
                    entry.find(".width=") != std::string::npos ||
                    entry.find(".height=") != std::string::npos)
            << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutByArrangement,
                         ::testing::Values(Arrangement{"ShownCollapsed", "隐藏目录", "展开目录"},
                                           Arrangement{"HiddenCollapsed", "显示目录", "展开目录"},
                                           Arrangement{"ShownExpanded", "隐藏目录", "收起目录"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, GrowingBy100MovesTheGroupAndWidensPlayerAndBreadcrumbOnly) {
    FakeViewer f;
    layoutMainWindow(f.viewer);
    const int groupLeft = f.controls.left(图片框_整体分组);
    const int playerWidth = f.controls.width(超文本浏览框1);
    const int breadcrumbWidth = f.controls.width(标签_当前位置);

    f.window.clientW += 100;
    layoutMainWindow(f.viewer);

    EXPECT_EQ(f.controls.left(图片框_整体分组), groupLeft + 100);
    EXPECT_EQ(f.controls.width(超文本浏览框1), playerWidth + 100);
    EXPECT_EQ(f.controls.width(标签_当前位置), breadcrumbWidth + 100);
    EXPECT_EQ(f.controls.width(选择夹1), 234);
}

TEST(Layout, AHeightChangeAloneChangesOnlyHeights) {
    FakeViewer f;
    layoutMainWindow(f.viewer);
    const Log first = f.log;
    f.log.clear();

    f.window.clientH += 50;
    layoutMainWindow(f.viewer);

    ASSERT_EQ(f.log.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].find(".height=") == std::string::npos) {
            EXPECT_EQ(f.log[i], first[i]);
        } else {
            EXPECT_NE(f.log[i], first[i]);
        }
    }
}

TEST(Layout, TheExactSequenceWhileShownAndCollapsed) {
    FakeViewer f;
    layoutMainWindow(f.viewer);
    EXPECT_EQ(f.log,
              (Log{"图片框_整体分组.left=711", "选择夹1.height=595", "树型框1.height=574",
                   "树型框2.height=539", "超文本浏览框2.height=574", "超文本浏览框1.height=574",
                   "超文本浏览框1.width=795", "选择夹1.width=234", "超文本浏览框2.width=231",
                   "树型框1.width=231", "树型框2.width=231", "编辑框_查找内容.width=184",
                   "按钮_查找.left=188", "标签_当前位置.width=795"}));
}

TEST(Layout, BeforeTheBadgeExistsEverythingIsPlacedAndNoBadgeMoves) {
    FakeViewer f;
    f.controls[按钮_隐藏目录].caption = "显示目录";
    layoutMainWindow(f.viewer);
    EXPECT_EQ(f.log.size(), 14u);
    EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                            [](const std::string& e) { return e.starts_with("badge"); }),
              0);
}

// Widths the platform will not give (a tab control narrower than asked)
// flow on through the read-back, as the widths are read, not computed.
class NarrowingControls : public testing::FakeControls {
public:
    using FakeControls::FakeControls;
    void setWidth(Control c, int v) override {
        FakeControls::setWidth(c, c == 选择夹1           ? std::min(v, 900)
                                  : c == 编辑框_查找内容 ? v - 1
                                                         : v);
    }
};

TEST(Layout, ExpandedWidthsFollowTheWidthsReadBack) {
    FakeViewer f;
    Log log;
    NarrowingControls controls(log);
    Viewer viewer = f.viewer;
    Viewer narrowing{controls,           viewer.window,      viewer.browsers, viewer.dialogs,
                     viewer.shell,       viewer.clock,       viewer.pointer,  viewer.screen,
                     viewer.badge,       viewer.prompt,      viewer.network,  viewer.windowTree,
                     viewer.catalogTree, viewer.resultsTree, viewer.state};
    controls[按钮_展开下载框].caption = "收起目录";
    layoutMainWindow(narrowing);

    EXPECT_EQ(controls.width(选择夹1), 900);
    EXPECT_EQ(controls.width(超文本浏览框2), 898);
    EXPECT_EQ(controls.width(树型框1), 896);
    EXPECT_EQ(controls.width(编辑框_查找内容), 850);
    EXPECT_EQ(controls.left(按钮_查找), 854);
}

}  // namespace
}  // namespace lantu
