#include "viewer/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/text_codec.h"
#include "tests/fakes/fake_viewer.h"
#include "texts/builtin_texts.h"
#include "viewer/catalog_search_handlers.h"

namespace lantu {
namespace {

using enum Control;
using testing::FakeViewer;
using testing::Log;

std::string loaded(const BuiltinText& text) {
    return gbkToUtf8Lossy(loadBuiltinText(text));
}

// The log starts after the designed look.
class DispatchTest : public ::testing::Test {
protected:
    DispatchTest() { f.log.clear(); }

    FakeViewer f;
    Dispatch dispatch{f.viewer};
};

TEST_F(DispatchTest, TheControlsTakeTheDesignedLookAtOnce) {
    EXPECT_EQ(f.controls[编辑框_文件名].font.face, "宋体");
    EXPECT_EQ(f.controls[编辑框_文件名].font.pixelHeight, 13);
    EXPECT_TRUE(f.controls[编辑框_文件名].font.bold);
    EXPECT_EQ(f.controls[标签_滚动广告].textColour, AnnouncementTicker::kNewTextColour);
    EXPECT_EQ(f.controls.timerPeriod(时钟_文本变色), kPathBoxColourPeriod);
    EXPECT_EQ(f.controls.timerPeriod(时钟_滚动公告), 0);
}

// Each load button fetches the address its row names, read at the click.
TEST_F(DispatchTest, EachLoadButtonFetchesItsOwnRecommendedCatalog) {
    const std::string first = loaded(builtin::recommendedCatalogAddress1());
    const std::string second = loaded(builtin::recommendedCatalogAddress2());
    ASSERT_NE(first, second);
    const struct {
        PromptControl button;
        std::string address;
    } cases[] = {{PromptControl::按钮1, first}, {PromptControl::按钮2, second}};
    for (const auto& c : cases) {
        SCOPED_TRACE(design(c.button).name);
        f.log.clear();
        f.prompt.created = f.prompt.shown = true;
        dispatch.promptButtonPressed(c.button);
        ASSERT_GE(f.log.size(), 2u);
        EXPECT_EQ(f.log[1], "httpGet=" + c.address);
        EXPECT_FALSE(f.prompt.exists());
    }
}

TEST_F(DispatchTest, NotNowExplainsAndTheOtherPromptControlsDoNothing) {
    f.prompt.created = f.prompt.shown = true;
    for (PromptControl quiet : {PromptControl::图片框1, PromptControl::编辑框1,
                                PromptControl::标签1, PromptControl::标签2}) {
        dispatch.promptButtonPressed(quiet);
    }
    EXPECT_TRUE(f.log.empty());
    dispatch.promptButtonPressed(PromptControl::按钮3);
    EXPECT_EQ(f.log, (Log{"message=手动载入提示！", "prompt.destroy"}));
}

TEST_F(DispatchTest, EachContactPictureOpensItsOwnBuiltInAddress) {
    dispatch.controlEvent(图片框_旺旺, ControlEvent::Released);
    dispatch.controlEvent(图片框_QQ, ControlEvent::Released);
    EXPECT_EQ(f.shell.opened, (std::vector<std::string>{loaded(builtin::wangwangContactAddress()),
                                                        loaded(builtin::qqContactAddress())}));
}

// What the table does not list for a control never reaches a handler, so a
// view that reports too much changes nothing.
TEST_F(DispatchTest, AnEventTheTableDoesNotListRunsNothing) {
    for (const ControlDesign& d : mainWindowDesign()) {
        for (ControlEvent event : kEveryControlEvent) {
            if (!d.events.has(event)) {
                dispatch.controlEvent(d.id, event, 13);
            }
        }
    }
    EXPECT_TRUE(f.log.empty()) << f.log.front();
    EXPECT_TRUE(f.shell.opened.empty());
}

TEST_F(DispatchTest, SeveralFilesAreOneDropAndOneFileLoads) {
    dispatch.filesDropped({"/courses/a.lt", "/courses/b.lt"});
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.dialogs.messages[0].text, loaded(builtin::notACatalogMessage()));
    EXPECT_EQ(f.controls.caption(编辑框_文件名), design(编辑框_文件名).text);

    dispatch.filesDropped({"/courses/a.lt"});
    EXPECT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_EQ(f.controls.caption(编辑框_文件名), "/courses/a.lt");
}

// The recommended catalog waits while it is deciphered; a file dropped then
// loads once that load has ended, and the other events of the wait leave it held.
TEST_F(DispatchTest, ADropDuringAWaitIsHandledOnceTheHandlerThatWaitedHasReturned) {
    f.prompt.created = f.prompt.shown = true;
    std::string captionInTheWait;
    f.clock.duringWait = [&] {
        f.clock.duringWait = nullptr;
        dispatch.filesDropped({"/courses/mine.lt"});
        dispatch.timerFired(时钟_文本变色);
        captionInTheWait = f.controls.caption(编辑框_文件名);
    };
    dispatch.promptButtonPressed(PromptControl::按钮1);

    EXPECT_EQ(captionInTheWait, design(编辑框_文件名).text);
    const auto at = [&](std::string_view line) {
        return std::find(f.log.begin(), f.log.end(), line);
    };
    EXPECT_LT(at("prompt.destroy"), at("编辑框_文件名.caption=/courses/mine.lt"));
    EXPECT_EQ(f.controls.caption(编辑框_文件名), "/courses/mine.lt");
    EXPECT_EQ(f.clock.waits, 2);
}

// The command line's files take the drop's path, in every view, once the
// window is up and before anything the user does.
TEST_F(DispatchTest, FilesNamedAtStartLoadAfterStartUpAsOneDropByTheirFullPaths) {
    dispatch.start({"courses/mine.lt"});
    const std::string full = (std::filesystem::current_path() / "courses/mine.lt").string();
    const auto at = [&](std::string_view line) {
        return std::find(f.log.begin(), f.log.end(), line);
    };
    EXPECT_LT(at("window.show"), at("编辑框_文件名.caption=" + full));
    EXPECT_NE(at("编辑框_文件名.caption=" + full), f.log.end());

    FakeViewer refused;
    Dispatch other(refused.viewer);
    other.start({"a.lt", "b.lt"});
    ASSERT_EQ(refused.dialogs.messages.size(), 1u);
    EXPECT_EQ(refused.dialogs.messages[0].text, loaded(builtin::notACatalogMessage()));
}

TEST_F(DispatchTest, TheSearchBoxSearchesOnEnterOnly) {
    f.controls[编辑框_查找内容].caption = "开店";
    dispatch.controlEvent(编辑框_查找内容, ControlEvent::KeyPressed, 'A');
    EXPECT_TRUE(f.log.empty());
    dispatch.controlEvent(编辑框_查找内容, ControlEvent::KeyPressed, kEnterKeyCode);
    EXPECT_FALSE(f.log.empty());
}

TEST_F(DispatchTest, TheTimersDriveThePathBoxColourAndTheTicker) {
    dispatch.timerFired(时钟_文本变色);
    EXPECT_EQ(f.log.size(), 1u);
    dispatch.announcementsArrived({gbk("一"), gbk("http://127.0.0.1/1")});
    EXPECT_EQ(f.controls.timerPeriod(时钟_滚动公告), kTickerPeriod);
    const std::size_t before = f.log.size();
    dispatch.timerFired(时钟_滚动公告);
    EXPECT_GT(f.log.size(), before);
}

}  // namespace
}  // namespace lantu
