#include <windows.h>

#include <commctrl.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "base/utf16.h"
#include "catalog/catalog_envelope.h"
#include "tests/support/loopback_server.h"
#include "tests/win32/win32_fixture.h"
#include "tools/lantu-catalog/tree_json.h"
#include "viewer/learning.h"
#include "viewer/record_on_disk.h"
#include "win32/learning_view.h"
#include "win32/win32_viewer.h"

// The learning record in the real windows: a lesson played shows its state
// image, the next start offers it in the prompt and "继续" plays it.
namespace lantu::win32 {
namespace {

using namespace lantu::win32::testing;
using enum Control;

constexpr std::uint16_t kProbePort = 8765;

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// One run of the viewer, with its learning record in `recordPath`.
struct ViewerRun {
    explicit ViewerRun(const std::filesystem::path& recordPath) : record(utf8(recordPath)) {
        learning.start();
        learningView.forwardTo(win32.dispatch());
        win32.forwardEventsTo(win32.dispatch());
    }

    // The state image of a lesson of the first chapter, which a catalog opens with.
    int markShown(int row) {
        HWND tree = win32.view().window(树型框1);
        HTREEITEM item = TreeView_GetChild(tree, TreeView_GetRoot(tree));
        for (int k = 0; k < row && item != nullptr; ++k) {
            item = TreeView_GetNextSibling(tree, item);
        }
        return static_cast<int>(TreeView_GetItemState(tree, item, TVIS_STATEIMAGEMASK) >> 12);
    }

    SharedState state;
    CatalogTree catalogTree, resultsTree;
    RecordOnDisk record;
    Win32Viewer win32{state, catalogTree, resultsTree};
    Win32LearningView learningView{win32};
    Learning learning{state, record, learningView};
};

HWND childWithText(HWND window, const std::wstring& text) {
    for (HWND c = GetWindow(window, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if (textOf(c) == text) {
            return c;
        }
    }
    return nullptr;
}

TEST(LearningRecordWin32, ALessonPlayedIsMarkedOfferedOnTheNextStartAndContinuePlaysIt) {
    test::LoopbackServer server(
        {{"/", test::Reply(test::response("HTTP/1.1 200 OK", "<p>online</p>"))}}, kProbePort);
    if (!server.listening()) {
        GTEST_SKIP() << "127.0.0.1:8765, the built-in probe's address, is taken by another program";
    }
    TemporaryFolder folder;
    const std::filesystem::path catalog = folder.path() / L"开店 课程.lt";
    writeFile(catalog, encodeCatalog(tool::contentFromJson(
                           readFile(LANTU_SITE_DIR "/catalogs/shop-basics.json"))));
    const std::filesystem::path recordPath = folder.path() / L"状态" / "history.json";
    {
        ViewerRun first(recordPath);
        first.win32.dispatch().filesDropped({utf8(catalog)});
        ASSERT_EQ(first.catalogTree.itemCount(), 11);
        EXPECT_EQ(first.markShown(1), 0);
        first.catalogTree.setCurrentItem(2);
        first.win32.dispatch().controlEvent(树型框1, ControlEvent::KeyPressed, VK_RETURN);
        ASSERT_TRUE(pumpUntil(
            [&] { return first.state.currentPlayerPage.find("1002") != std::string::npos; },
            60000));
        EXPECT_EQ(first.markShown(1), 1);
        EXPECT_EQ(first.markShown(0), 0);
    }
    ViewerRun next(recordPath);
    next.win32.dispatch().start();
    HWND prompt = next.win32.prompt().handle();
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(childWithText(prompt, L"继续学习：第2课 店铺名称与基本设置（第一章 开店入门）"),
              nullptr);
    HWND resume = childWithText(prompt, L"继续");
    ASSERT_NE(resume, nullptr);
    SendMessageW(resume, BM_CLICK, 0, 0);
    EXPECT_TRUE(pumpUntil(
        [&] { return next.state.currentPlayerPage.find("1002") != std::string::npos; }, 60000));
    EXPECT_EQ(next.catalogTree.currentItem(), 2);
    EXPECT_EQ(next.win32.prompt().handle(), nullptr);
    EXPECT_EQ(next.markShown(1), 1);
    EXPECT_EQ(next.win32.viewer().controls.caption(编辑框_文件名), utf8(catalog));
}

}  // namespace
}  // namespace lantu::win32
