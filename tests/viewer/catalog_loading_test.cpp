#include "viewer/catalog_loading.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "base/text_codec.h"
#include "catalog/catalog_envelope.h"
#include "tests/catalog/catalog_content.h"
#include "tests/fakes/fake_viewer.h"
#include "texts/builtin_texts.h"

namespace lantu {
namespace {

namespace fs = std::filesystem;
using testing::content;
using testing::FakeViewer;
using testing::Log;

std::string utf8(const BuiltinText& text) {
    return gbkToUtf8Lossy(loadBuiltinText(text));
}

bool contains(const Log& log, std::string_view line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

std::ptrdiff_t position(const Log& log, std::string_view line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
}

const Bytes kContent = content({{gbk("第一章"), 1, 4, 5, 7, 3}, {gbk("第一课"), 2, 0, 0, 1001, 0}});

class CatalogLoading : public ::testing::Test {
protected:
    CatalogLoading() {
        fs::create_directories(dir);
        writeFile(catalogPath, encodeCatalog(kContent));
        writeFile(upperCasePath, encodeCatalog(kContent));
        writeFile(notCatalogPath, "just some text, no catalog");
        f.badge.created = f.badge.shown = true;
        f.catalogTree.setContent(content({{"old"}, {"older"}, {"oldest"}}));
    }
    ~CatalogLoading() override { fs::remove_all(dir); }
    static void writeFile(const fs::path& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path dir =
        fs::temp_directory_path() /
        ("lantu-loading-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string catalogPath = (dir / "课程.lt").string();
    std::string upperCasePath = (dir / "COURSES.LT").string();
    std::string notCatalogPath = (dir / "notes.lt").string();
    FakeViewer f;
};

TEST_F(CatalogLoading, DropOfAnythingButOneLtNameGetsTheNotACatalogMessage) {
    for (std::string text :
         {upperCasePath, catalogPath + "\r\n" + catalogPath + "\r\n", catalogPath + "\r\n",
          catalogPath + "x", std::string("lt"), std::string()}) {
        SCOPED_TRACE(text);
        f.log.clear();
        f.dialogs.messages.clear();
        OnCatalogFileDropped(f.viewer, text);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_EQ(f.dialogs.messages[0].text, utf8(builtin::notACatalogMessage()));
        EXPECT_EQ(f.dialogs.messages[0].title, utf8(builtin::notACatalogTitle()));
        EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(f.log.size(), 1u);
        EXPECT_EQ(f.catalogTree.itemCount(), 3);
    }
}

TEST_F(CatalogLoading, DroppedCatalogLoadsInTheElevenSteps) {
    OnCatalogFileDropped(f.viewer, catalogPath);
    EXPECT_EQ(f.log, (Log{"通用对话框1.caption=" + catalogPath,
                          "编辑框_文件名.caption=" + catalogPath, "时钟_文本变色.period=0",
                          "编辑框_文件名.textColour=0", "编辑框_文件名.font=宋体", "选择夹1.tab=0",
                          "树型框1.disabled=false", "badge.visible=false",
                          "超文本浏览框1.navigate=", "超文本浏览框1.document", "document.write"}));
    EXPECT_EQ(f.controls[Control::编辑框_文件名].font.pointSize, 9);
    EXPECT_FALSE(f.controls[Control::编辑框_文件名].font.bold);
    EXPECT_EQ(f.clock.waits, 1);  // the file is read and deciphered in a wait of its own
    EXPECT_EQ(f.catalogTree.getContent(), kContent);
    EXPECT_EQ(f.state.currentPlayerPage, loadBuiltinText(builtin::catalogReadyPage()));
    EXPECT_EQ(f.browsers.written, utf8(builtin::catalogReadyPage()));

    OnOpenCatalogClicked(f.viewer);
    EXPECT_EQ(f.dialogs.openInitialPaths, (std::vector<std::string>{catalogPath}));
}

TEST_F(CatalogLoading, DialogLoadsWhateverIsChosenAndRemembersIt) {
    f.dialogs.openAnswers = {upperCasePath, notCatalogPath, std::nullopt};
    OnOpenCatalogClicked(f.viewer);
    EXPECT_EQ(f.catalogTree.itemCount(), 2);
    OnOpenCatalogClicked(f.viewer);
    EXPECT_EQ(f.catalogTree.itemCount(), 0);
    EXPECT_EQ(f.state.currentPlayerPage, loadBuiltinText(builtin::catalogReadyPage()));
    EXPECT_EQ(f.controls[Control::编辑框_文件名].caption, notCatalogPath);
    f.log.clear();
    OnOpenCatalogClicked(f.viewer);
    EXPECT_EQ(f.log, Log{"openDialog"});
    EXPECT_EQ(f.dialogs.openInitialPaths,
              (std::vector<std::string>{"", upperCasePath, notCatalogPath}));
}

TEST_F(CatalogLoading, UnreadableFileGivesAnEmptyTreeAndTheReadyPage) {
    fs::create_directory(dir / "folder.lt");
    writeFile(dir / "huge.lt", "");
    fs::resize_file(dir / "huge.lt", 3ull << 30);  // sparse: larger than any catalog can be
    for (const fs::path& path : {dir / "missing.lt", dir / "folder.lt", dir / "huge.lt"}) {
        SCOPED_TRACE(path);
        f.catalogTree.setContent(kContent);
        f.browsers.written.clear();
        OnCatalogFileDropped(f.viewer, path.string());
        EXPECT_EQ(f.catalogTree.itemCount(), 0);
        EXPECT_EQ(f.browsers.written, utf8(builtin::catalogReadyPage()));
    }
}

// A named pipe is no catalog either, and is refused at once: the viewer does
// not wait for something to write into it.
TEST_F(CatalogLoading, NamedPipeGivesAnEmptyTreeAtOnce) {
    const fs::path pipe = dir / "pipe.lt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    auto dropped =
        std::async(std::launch::async, [&] { OnCatalogFileDropped(f.viewer, pipe.string()); });
    if (dropped.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        close(open(pipe.c_str(), O_WRONLY));  // lets the waiting reader go
        dropped.wait();
        FAIL() << "the viewer waited for a writer";
    }
    EXPECT_EQ(f.catalogTree.itemCount(), 0);
    EXPECT_EQ(f.browsers.written, utf8(builtin::catalogReadyPage()));
}

TEST_F(CatalogLoading, LoadReturnsTheWindowToItsNormalArrangement) {
    f.controls[Control::按钮_展开下载框].caption = "收起目录";
    OnCatalogFileDropped(f.viewer, catalogPath);
    EXPECT_EQ(f.controls.caption(Control::按钮_展开下载框), "展开目录");
    EXPECT_TRUE(f.controls.visible(Control::超文本浏览框1));
    EXPECT_LT(position(f.log, "document.write"),
              position(f.log, "按钮_展开下载框.caption=展开目录"));

    f.log.clear();
    f.controls[Control::按钮_隐藏目录].caption = "显示目录";
    f.controls[Control::选择夹1].visible = false;
    OnCatalogFileDropped(f.viewer, catalogPath);
    EXPECT_EQ(f.controls.caption(Control::按钮_隐藏目录), "隐藏目录");
    EXPECT_TRUE(f.controls.visible(Control::选择夹1));
    EXPECT_FALSE(contains(f.log, "按钮_展开下载框.caption=展开目录"));

    f.log.clear();
    OnCatalogFileDropped(f.viewer, catalogPath);
    EXPECT_EQ(f.log.back(), "document.write");
}

TEST_F(CatalogLoading, BothTogglesRunCollapseFirst) {
    f.controls[Control::按钮_展开下载框].caption = "收起目录";
    f.controls[Control::按钮_隐藏目录].caption = "显示目录";
    OnCatalogFileDropped(f.viewer, catalogPath);
    EXPECT_LT(position(f.log, "按钮_展开下载框.caption=展开目录"),
              position(f.log, "按钮_隐藏目录.caption=隐藏目录"));
    EXPECT_LT(position(f.log, "按钮_隐藏目录.caption=隐藏目录"), f.log.size());
}

class RecommendedLoading : public ::testing::Test {
protected:
    RecommendedLoading() {
        f.prompt.created = f.prompt.shown = true;
        f.catalogTree.setContent(content({{"old"}}));
        f.controls[Control::按钮_展开下载框].caption = "收起目录";
        f.controls[Control::编辑框_文件名].caption = "/some/path.lt";
    }
    FakeViewer f;
};

TEST_F(RecommendedLoading, FetchedCatalogFillsTheTreeAndLeavesTheLayout) {
    std::string address = loadBuiltinText(builtin::recommendedCatalogAddress2());
    f.network.bodies[address] = encodeCatalog(kContent);
    OnLoadRecommendedClicked(f.viewer, builtin::recommendedCatalogAddress2());
    EXPECT_EQ(f.log, (Log{"prompt.hide", "httpGet=" + address, "超文本浏览框1.navigate=",
                          "选择夹1.tab=0", "超文本浏览框1.navigate=", "超文本浏览框1.document",
                          "document.write", "prompt.destroy"}));
    EXPECT_EQ(f.clock.waits, 1);  // deciphering is a wait of its own
    EXPECT_EQ(f.catalogTree.getContent(), kContent);
    EXPECT_EQ(f.controls.caption(Control::按钮_展开下载框), "收起目录");
    EXPECT_EQ(f.controls.caption(Control::编辑框_文件名), "/some/path.lt");
    EXPECT_EQ(f.state.currentPlayerPage, loadBuiltinText(builtin::catalogReadyPage()));
}

TEST_F(RecommendedLoading, NetworkDownEndsWithAnEmptyTreeAndNoPrompt) {
    f.network.online = false;
    OnLoadRecommendedClicked(f.viewer, builtin::recommendedCatalogAddress1());
    EXPECT_EQ(f.catalogTree.itemCount(), 0);
    EXPECT_FALSE(f.prompt.exists());
    EXPECT_EQ(f.browsers.written, utf8(builtin::catalogReadyPage()));
}

TEST_F(RecommendedLoading, NotNowExplainsThenClosesThePrompt) {
    OnNotNowClicked(f.viewer);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text,
              "左侧资源区为您预备了丰富的视频课程。\r\n下载后拉进上方视频路径框中即可播放！");
    EXPECT_EQ(f.dialogs.messages[0].title, "手动载入提示！");
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(f.log, (Log{"message=手动载入提示！", "prompt.destroy"}));
}

}  // namespace
}  // namespace lantu
