#include <windows.h>

#include <commctrl.h>

#include <fstream>
#include <sstream>

#include "base/utf16.h"
#include "catalog/catalog_envelope.h"
#include "catalog/catalog_record.h"
#include "tests/win32/message_box_watcher.h"
#include "tests/win32/win32_fixture.h"
#include "tools/lantu-catalog/tree_json.h"
#include "win32/win32_viewer.h"

namespace lantu::win32::testing {
namespace {

using enum Control;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What the tree view shows of one item.
struct ShownItem {
    std::wstring text;
    bool bold;
    bool expanded;
};

ShownItem shownItem(HWND tree, HTREEITEM item) {
    wchar_t text[512] = {};
    TVITEMW t{};
    t.mask = TVIF_TEXT | TVIF_STATE;
    t.hItem = item;
    t.pszText = text;
    t.cchTextMax = 512;
    t.stateMask = TVIS_BOLD | TVIS_EXPANDED;
    TreeView_GetItem(tree, &t);
    return {text, (t.state & TVIS_BOLD) != 0, (t.state & TVIS_EXPANDED) != 0};
}

std::vector<HTREEITEM> childrenOf(HWND tree, HTREEITEM parent) {
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = TreeView_GetChild(tree, parent); item != nullptr;
         item = TreeView_GetNextSibling(tree, item)) {
        items.push_back(item);
    }
    return items;
}

class DroppedCatalog : public Win32ViewerTest {
protected:
    DroppedCatalog() { win32.forwardEventsTo(win32.dispatch()); }

    // The demo catalog packed as a publisher packs it, under a Chinese name.
    std::filesystem::path demoCatalog() {
        const Bytes content =
            tool::contentFromJson(readFile(LANTU_SITE_DIR "/catalogs/shop-basics.json"));
        const std::filesystem::path file = folder.path() / L"开店 课程.lt";
        writeFile(file, encodeCatalog(content));
        return file;
    }

    TemporaryFolder folder;
    MessageBoxWatcher boxes;
};

TEST_F(DroppedCatalog, FillsTheTreeWithItsChaptersAndTheLessonsOfOpenChapters) {
    const std::filesystem::path catalog = demoCatalog();
    controls().setCurrentTab(2);
    dropFiles(mainWindow(), {catalog});

    HWND tree = window(树型框1);
    EXPECT_EQ(textOf(window(编辑框_文件名)), catalog.wstring());
    EXPECT_EQ(controls().timerPeriod(时钟_文本变色), 0);
    EXPECT_EQ(controls().currentTab(), 0);
    EXPECT_TRUE(GetWindowLongW(tree, GWL_STYLE) & WS_VISIBLE);

    const std::vector<HTREEITEM> chapters = childrenOf(tree, TVI_ROOT);
    ASSERT_EQ(chapters.size(), 3u);
    const ShownItem first = shownItem(tree, chapters[0]);
    EXPECT_EQ(first.text, L"第一章 开店入门");
    EXPECT_TRUE(first.expanded);
    EXPECT_FALSE(shownItem(tree, chapters[1]).expanded);
    // Only the open chapter's lessons are in the tree view so far.
    EXPECT_EQ(TreeView_GetCount(tree), 3u + 4u);
    const std::vector<HTREEITEM> lessons = childrenOf(tree, chapters[0]);
    ASSERT_EQ(lessons.size(), 4u);
    EXPECT_EQ(shownItem(tree, lessons[2]).text, L"第3课 发布你的第一件商品");
    EXPECT_TRUE(shownItem(tree, lessons[2]).bold);
    EXPECT_FALSE(shownItem(tree, lessons[1]).bold);

    TreeView_Expand(tree, chapters[1], TVE_EXPAND);
    EXPECT_EQ(childrenOf(tree, chapters[1]).size(), 3u);
    EXPECT_TRUE(catalogTree.itemIsExpanded(catalogTree.child(-1, 1)));
    EXPECT_TRUE(boxes.seen().empty());
}

TEST_F(DroppedCatalog, ASearchListsItsResultsAndSaysSoInATaskModalBox) {
    dropFiles(mainWindow(), {demoCatalog()});
    SetWindowTextW(window(编辑框_查找内容), L"商品");
    SendMessageW(window(编辑框_查找内容), WM_KEYDOWN, VK_RETURN, 0);

    HWND results = window(树型框2);
    const std::vector<HTREEITEM> found = childrenOf(results, TVI_ROOT);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(shownItem(results, found[0]).text, L"第3课 发布你的第一件商品");
    EXPECT_TRUE(shownItem(results, found[0]).bold);
    EXPECT_EQ(shownItem(results, found[1]).text, L"第4课 商品标题怎么写");
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].title, L"搜索成功");
    EXPECT_EQ(boxes.seen()[0].text, L"搜索完成，共找到2个视频，双击视频标题即可播放！");
    EXPECT_EQ(boxes.seen()[0].owner, nullptr);
    EXPECT_EQ(boxes.seen()[0].enabledWindows, std::vector<HWND>{});

    // Choosing a result selects its lesson in the catalog.
    TreeView_SelectItem(results, found[1]);
    EXPECT_EQ(catalogTree.currentItem(), state.searchResultItems[1]);
    EXPECT_EQ(shownItem(window(树型框1), TreeView_GetSelection(window(树型框1))).text,
              L"第4课 商品标题怎么写");
}

// A file that is no catalog, and several catalogs at once (as the Qt view and
// a command line naming several refuse them).
TEST_F(DroppedCatalog, WhatIsNoSingleCatalogIsRefusedWithTheBuiltInMessage) {
    const std::filesystem::path text = folder.path() / L"说明.txt";
    writeFile(text, "not a catalog");
    const std::filesystem::path catalog = demoCatalog();
    const std::vector<std::vector<std::filesystem::path>> refused = {{text}, {catalog, catalog}};
    for (const auto& files : refused) {
        dropFiles(mainWindow(), files);
    }
    ASSERT_EQ(boxes.seen().size(), refused.size());
    for (const MessageBoxSeen& box : boxes.seen()) {
        EXPECT_EQ(box.title, L"文件格式错误");
        EXPECT_EQ(box.text, L"您拖入的文件不是澜途视频课程目录文件（扩展名为 .lt），请重新选择。");
    }
    EXPECT_EQ(textOf(window(编辑框_文件名)), widen(design(编辑框_文件名).text));
    EXPECT_EQ(catalogTree.itemCount(), 0);
}

// Chapters of twenty lessons, a million lessons in all; the first chapter open.
Bytes millionLessons() {
    Bytes content;
    content.reserve(40u << 20);
    for (int chapter = 0; chapter < 50'000; ++chapter) {
        const std::string title = "chapter " + std::to_string(chapter);
        appendCatalogRecord(content, {title, 4, 5, 0, chapter == 0 ? kFlagExpanded : 0, 1});
        for (int lesson = 0; lesson < 20; ++lesson) {
            const std::string name = "lesson " + std::to_string(lesson);
            appendCatalogRecord(content, {name, 1, 1, chapter * 20 + lesson, 0, 2});
        }
    }
    return content;
}

TEST_F(DroppedCatalog, AMillionLessonsShowAsTheirChaptersAtOnce) {
    const std::filesystem::path file = folder.path() / L"big.lt";
    writeFile(file, encodeCatalog(millionLessons()));
    dropFiles(mainWindow(), {file});
    ASSERT_EQ(catalogTree.itemCount(), 1'050'000);
    EXPECT_EQ(TreeView_GetCount(window(树型框1)), 50'000u + 20u);
    const HTREEITEM last = TreeView_GetLastVisible(window(树型框1));
    EXPECT_EQ(shownItem(window(树型框1), last).text, L"chapter 49999");

    // Choosing the very last lesson by index opens its chapter to show it.
    catalogTree.setCurrentItem(1'049'999);
    const HTREEITEM chosen = TreeView_GetSelection(window(树型框1));
    EXPECT_EQ(shownItem(window(树型框1), chosen).text, L"lesson 19");
    EXPECT_TRUE(shownItem(window(树型框1), TreeView_GetParent(window(树型框1), chosen)).expanded);
    EXPECT_EQ(TreeView_GetCount(window(树型框1)), 50'000u + 20u + 20u);
}

// What the user does during the play request's wait below, on a timer of the
// GUI thread's own, which the wait runs (a thread of the test's would
// deadlock on the window if the wait were short). The request writes its page
// only once its wait is over, and loading a held drop waits again after that:
// its wait is a wait going on while the player still shows the page from
// before. The first tick inside it drops the file; each one after it, while
// it lasts, reads the path box.
struct DuringTheWait {
    const Clock& clock;
    const SharedState& state;
    Text pageBefore;
    HWND mainWindow;
    HWND pathBox;
    std::filesystem::path dropped;
    bool dropMade = false;
    std::vector<std::wstring> captionsAfterTheDrop;

    bool insideTheRequestsWait() const {
        return clock.waiting() && state.currentPlayerPage == pageBefore;
    }
};
DuringTheWait* duringTheWait = nullptr;

void CALLBACK actDuringTheWait(HWND, UINT, UINT_PTR, DWORD) {
    DuringTheWait& during = *duringTheWait;
    if (!during.insideTheRequestsWait()) {
        return;
    }
    if (!during.dropMade) {
        dropFiles(during.mainWindow, {during.dropped});
        during.dropMade = true;
    }
    during.captionsAfterTheDrop.push_back(textOf(during.pathBox));
}

// A double-click on a lesson waits for the connectivity probe: nothing answers
// on the course server's port here, so three refused queries a second apart.
// A file dropped meanwhile loads once that wait is over, not inside it.
TEST_F(DroppedCatalog, AFileDroppedDuringAWaitLoadsOnceTheWaitIsOver) {
    const std::filesystem::path first = demoCatalog();
    const std::filesystem::path second = folder.path() / L"第二个.lt";
    std::filesystem::copy_file(first, second);
    dropFiles(mainWindow(), {first});

    DuringTheWait during{win32.viewer().clock,  state, state.currentPlayerPage, mainWindow(),
                         window(编辑框_文件名), second};
    duringTheWait = &during;
    const UINT_PTR ticks = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, actDuringTheWait);
    win32.dispatch().controlEvent(树型框1, ControlEvent::DoubleClicked);
    KillTimer(nullptr, ticks);
    duringTheWait = nullptr;

    ASSERT_TRUE(during.dropMade) << "the play request did not wait";
    EXPECT_FALSE(win32.viewer().clock.waiting());
    for (const std::wstring& caption : during.captionsAfterTheDrop) {
        EXPECT_EQ(caption, first.wstring());
    }
    EXPECT_EQ(textOf(window(编辑框_文件名)), second.wstring());
    EXPECT_EQ(childrenOf(window(树型框1), TVI_ROOT).size(), 3u);
}

}  // namespace
}  // namespace lantu::win32::testing
