#include "viewer/keyboard_access.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/text_codec.h"
#include "tests/catalog/catalog_content.h"
#include "tests/fakes/fake_viewer.h"
#include "viewer/catalog_search_handlers.h"
#include "viewer/dispatch.h"
#include "viewer/panel_state.h"
#include "viewer/panel_toggles.h"

namespace lantu {
namespace {

using enum Control;
using testing::content;
using testing::FakeViewer;
using testing::Log;

// The keyboard through the dispatch, as both views report it.
class KeyboardAccess : public ::testing::Test {
protected:
    // 0 chapter with lessons 1 (value 1001) and 2; 3 a top-level lesson.
    static void fill(FakeViewer& f) {
        f.badge.created = true;
        f.catalogTree.setContent(content({{gbk("第一章"), 1, 4, 5, 7},
                                          {gbk("开店入门"), 2, 0, 0, 1001},
                                          {gbk("店铺装修"), 2, 0, 0, 1002},
                                          {gbk("顶层课"), 1, 0, 0, -42}}));
    }

    // What `act` leaves in the log, on a viewer of its own with `item` selected.
    static Log logOf(int item, const std::function<void(Dispatch&)>& act) {
        FakeViewer f;
        fill(f);
        Dispatch dispatch(f.viewer);
        f.catalogTree.setCurrentItem(item);
        f.log.clear();
        act(dispatch);
        return f.log;
    }

    static void enter(Dispatch& d, Control tree) {
        d.controlEvent(tree, ControlEvent::KeyPressed, kEnterKeyCode);
    }
    static void doubleClick(Dispatch& d, Control tree) {
        d.controlEvent(tree, ControlEvent::DoubleClicked);
    }
};

TEST_F(KeyboardAccess, EnterOnALessonPlaysItAsADoubleClickDoes) {
    for (int lesson : {1, 3}) {
        SCOPED_TRACE(lesson);
        const Log byMouse = logOf(lesson, [](Dispatch& d) { doubleClick(d, 树型框1); });
        ASSERT_FALSE(byMouse.empty());
        EXPECT_EQ(byMouse.front(), "probeConnectivity");
        EXPECT_EQ(logOf(lesson, [](Dispatch& d) { enter(d, 树型框1); }), byMouse);
    }
}

// A double-click opens or closes a chapter by the tree's own doing; Enter asks
// the tree for it, then shows the chapter page as the double-click does.
TEST_F(KeyboardAccess, EnterOnAChapterOpensOrClosesItAndShowsItsPage) {
    Log byMouse = logOf(0, [](Dispatch& d) { doubleClick(d, 树型框1); });
    byMouse.insert(byMouse.begin(), "树型框1.toggle");
    EXPECT_EQ(logOf(0, [](Dispatch& d) { enter(d, 树型框1); }), byMouse);
}

TEST_F(KeyboardAccess, OtherKeysInTheTreesAreTheTreesOwn) {
    for (Control tree : {树型框1, 树型框2}) {
        for (int key : {int{' '}, int{'A'}, int{'0'}, 27}) {
            EXPECT_TRUE(
                logOf(1, [&](Dispatch& d) { d.controlEvent(tree, ControlEvent::KeyPressed, key); })
                    .empty())
                << controlName(tree) << " " << key;
        }
    }
}

TEST_F(KeyboardAccess, EnterOnAResultPlaysItAsADoubleClickDoes) {
    const auto onFirstResult = [](void (*act)(Dispatch&, Control)) {
        FakeViewer f;
        fill(f);
        Dispatch dispatch(f.viewer);
        f.controls[编辑框_查找内容].caption = "店铺";
        OnSearchClicked(f.viewer);
        f.resultsTree.selectByUser(0);
        f.log.clear();
        act(dispatch, 树型框2);
        EXPECT_EQ(f.catalogTree.currentItem(), 2);
        return f.log;
    };
    const Log byMouse = onFirstResult(doubleClick);
    ASSERT_FALSE(byMouse.empty());
    EXPECT_EQ(onFirstResult(enter), byMouse);
}

TEST_F(KeyboardAccess, FindPutsTheCursorInTheSearchBoxShowingItsPageAndPanelFirst) {
    struct Case {
        CatalogState panel;
        int tab;
        Log expected;
    };
    const Case cases[] = {
        {CatalogState::Shown, 1, {"编辑框_查找内容.focus"}},
        {CatalogState::Shown, 0, {"选择夹1.tab=1", "编辑框_查找内容.focus"}},
        {CatalogState::Shown, 2, {"选择夹1.tab=1", "编辑框_查找内容.focus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        FakeViewer f;
        Dispatch dispatch(f.viewer);
        f.controls[按钮_隐藏目录].caption = std::string(captionOf(c.panel));
        f.controls.setCurrentTab(c.tab);
        f.log.clear();
        dispatch.shortcutPressed(Shortcut::FindInCatalog);
        EXPECT_EQ(f.log, c.expected);
        EXPECT_EQ(f.controls.focused, 编辑框_查找内容);
    }

    // A hidden panel is shown first, as its own button shows it.
    FakeViewer f;
    Dispatch dispatch(f.viewer);
    toggleCatalogPanel(f.viewer);
    ASSERT_EQ(currentCatalogState(f.controls), CatalogState::Hidden);
    dispatch.shortcutPressed(Shortcut::FindInCatalog);
    EXPECT_EQ(currentCatalogState(f.controls), CatalogState::Shown);
    EXPECT_EQ(f.controls.currentTab(), 1);
    EXPECT_EQ(f.controls.focused, 编辑框_查找内容);
    EXPECT_TRUE(f.controls.visible(编辑框_查找内容));
}

}  // namespace
}  // namespace lantu
