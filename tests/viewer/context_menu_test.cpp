#include "viewer/context_menu.h"

#include <gtest/gtest.h>

#include <tuple>

#include "tests/fakes/fake_viewer.h"

namespace lantu {
namespace {

using enum Control;
using testing::FakeViewer;

TEST(ContextMenu, CoversTheBrowserAndEveryWidgetBelowItOnceInTreeOrder) {
    FakeViewer f;
    WindowTree& tree = f.windowTree;
    const WindowHandle root = tree.windowOf(超文本浏览框1);
    const auto children = tree.children(root);
    ASSERT_EQ(children.size(), 2u);
    const WindowHandle grandchild = tree.children(children[1]).at(0);

    suppressContextMenu(f.viewer, 超文本浏览框1);

    const std::vector<WindowHandle> expected{root, children[0], children[1], grandchild};
    EXPECT_EQ(f.windowTree.filtered, expected);
    ASSERT_EQ(f.state.hookTable.size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(f.state.hookTable[i].window, expected[i]);
        EXPECT_FALSE(f.state.hookTable[i].callback);
    }
}

TEST(ContextMenu, ASecondOrOverlappingCallAddsNothingAndKeepsTheFirstCallback) {
    FakeViewer f;
    std::vector<std::tuple<int, int, int>> firstCalls, laterCalls;
    suppressContextMenu(f.viewer, 超文本浏览框1,
                        [&](int x, int y, int z) { firstCalls.emplace_back(x, y, z); });
    suppressContextMenu(f.viewer, 超文本浏览框1,
                        [&](int x, int y, int z) { laterCalls.emplace_back(x, y, z); });
    const WindowHandle child = f.windowTree.children(f.windowTree.windowOf(超文本浏览框1))[1];
    suppressContextMenu(f.windowTree, f.state.hookTable, child,
                        [&](int x, int y, int z) { laterCalls.emplace_back(x, y, z); });
    EXPECT_EQ(f.state.hookTable.size(), 4u);
    EXPECT_EQ(f.windowTree.filtered.size(), 4u);

    OnRightButtonDown(f.state.hookTable, child, 10, 20);
    OnRightButtonDown(f.state.hookTable, child, -5, -7);  // captured, left of and above it
    EXPECT_EQ(firstCalls, (std::vector<std::tuple<int, int, int>>{{10, 20, 0}, {-5, -7, 0}}));
    EXPECT_TRUE(laterCalls.empty());
}

TEST(ContextMenu, BothBrowsersAsAtStartUpWithoutCallback) {
    FakeViewer f;
    suppressContextMenu(f.viewer, 超文本浏览框2);
    suppressContextMenu(f.viewer, 超文本浏览框1);
    ASSERT_EQ(f.state.hookTable.size(), 8u);
    EXPECT_EQ(f.state.hookTable[0].window, f.windowTree.windowOf(超文本浏览框2));
    EXPECT_EQ(f.state.hookTable[4].window, f.windowTree.windowOf(超文本浏览框1));
    OnRightButtonDown(f.state.hookTable, f.windowTree.windowOf(超文本浏览框1), 1, 2);
}

TEST(ContextMenu, AWidgetWithoutChildrenIsCoveredAlone) {
    FakeViewer f;
    const WindowHandle leaf = f.windowTree.children(f.windowTree.windowOf(超文本浏览框1))[0];
    suppressContextMenu(f.windowTree, f.state.hookTable, leaf, {});
    EXPECT_EQ(f.windowTree.filtered, std::vector<WindowHandle>{leaf});
}

TEST(ContextMenu, FindHookAnswersOnlyForCoveredWidgets) {
    FakeViewer f;
    const WindowHandle root = f.windowTree.windowOf(超文本浏览框1);
    EXPECT_FALSE(findHook(f.state.hookTable, root));
    suppressContextMenu(f.viewer, 超文本浏览框1);
    ASSERT_TRUE(findHook(f.state.hookTable, root));
    EXPECT_EQ(findHook(f.state.hookTable, root)->window, root);
    EXPECT_FALSE(findHook(f.state.hookTable, f.windowTree.windowOf(超文本浏览框2)));
    OnRightButtonDown(f.state.hookTable, f.windowTree.windowOf(超文本浏览框2), 3, 4);
}

}  // namespace
}  // namespace lantu
