#include "viewer/layout_main_window.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/fakes/fake_viewer.h"

namespace lantu {
namespace {

using enum Control;
using testing::FakeViewer;
using testing::Log;

struct LayoutCase {
    const char* name;
    const char* catalogCaption;
    const char* downloadCaption;
    int clientWidth, clientHeight;
    Log placed;  // every call, in order: the layout only places, and moves no badge
};

// The three arrangements the toggles can reach, at the designed client size
// and at a larger one.
class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesEveryControlForTheClientSize) {
    FakeViewer f;
    f.controls[按钮_隐藏目录].caption = GetParam().catalogCaption;
    f.controls[按钮_展开下载框].caption = GetParam().downloadCaption;
    f.window.clientW = GetParam().clientWidth;
    f.window.clientH = GetParam().clientHeight;

    layoutMainWindow(f.viewer);

    EXPECT_EQ(f.log, GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, Layout,
    ::testing::Values(
        LayoutCase{"ShownCollapsedAsDesigned", "隐藏目录", "展开目录", 1014, 632,
                   Log{"图片框_整体分组.left=711", "选择夹1.height=595", "树型框1.height=574",
                       "树型框2.height=539", "超文本浏览框2.height=574", "超文本浏览框1.height=574",
                       "超文本浏览框1.width=795", "选择夹1.width=234", "超文本浏览框2.width=231",
                       "树型框1.width=231", "树型框2.width=231", "编辑框_查找内容.width=184",
                       "按钮_查找.left=188", "标签_当前位置.width=795"}},
        LayoutCase{"ShownCollapsedLarger", "隐藏目录", "展开目录", 1114, 700,
                   Log{"图片框_整体分组.left=811", "选择夹1.height=663", "树型框1.height=642",
                       "树型框2.height=607", "超文本浏览框2.height=642", "超文本浏览框1.height=642",
                       "超文本浏览框1.width=895", "选择夹1.width=234", "超文本浏览框2.width=231",
                       "树型框1.width=231", "树型框2.width=231", "编辑框_查找内容.width=184",
                       "按钮_查找.left=188", "标签_当前位置.width=895"}},
        LayoutCase{"HiddenCollapsed", "显示目录", "展开目录", 1114, 700,
                   Log{"图片框_整体分组.left=811", "选择夹1.height=663", "树型框1.height=642",
                       "树型框2.height=607", "超文本浏览框2.height=642", "超文本浏览框1.height=642",
                       "超文本浏览框1.width=1126", "选择夹1.width=234", "超文本浏览框2.width=231",
                       "树型框1.width=231", "树型框2.width=231", "编辑框_查找内容.width=184",
                       "按钮_查找.left=188", "标签_当前位置.width=1126"}},
        LayoutCase{"ShownExpanded", "隐藏目录", "收起目录", 1114, 700,
                   Log{"图片框_整体分组.left=811", "选择夹1.height=663", "树型框1.height=642",
                       "树型框2.height=607", "超文本浏览框2.height=642", "超文本浏览框1.height=642",
                       "超文本浏览框1.width=895", "选择夹1.width=1112", "超文本浏览框2.width=1110",
                       "树型框1.width=1108", "树型框2.width=1108", "编辑框_查找内容.width=1063",
                       "按钮_查找.left=1067", "标签_当前位置.width=895"}}),
    [](const auto& info) { return std::string(info.param.name); });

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
    Viewer narrowing{controls,          viewer.window,      viewer.browsers,    viewer.dialogs,
                     viewer.shell,      viewer.clock,       viewer.pointer,     viewer.screen,
                     viewer.badge,      viewer.prompt,      viewer.network,     viewer.windowTree,
                     viewer.fullScreen, viewer.catalogTree, viewer.resultsTree, viewer.state};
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
