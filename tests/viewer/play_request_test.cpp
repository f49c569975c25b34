#include "viewer/play_request.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text_codec.h"
#include "tests/catalog/catalog_content.h"
#include "tests/fakes/fake_viewer.h"
#include "texts/builtin_texts.h"
#include "viewer/player_page.h"

namespace lantu {
namespace {

using testing::content;
using testing::FakeViewer;
using testing::Log;

std::string utf8(const BuiltinText& text) {
    return gbkToUtf8Lossy(loadBuiltinText(text));
}

std::string lessonPageWith(std::string_view value) {
    return utf8(builtin::lessonPageOuterHead()) + utf8(builtin::lessonPageInnerHead()) +
           std::string(value) + utf8(builtin::lessonPageInnerTail()) +
           utf8(builtin::lessonPageOuterTail());
}

// The log from the first entry that starts with `from`.
Log logFrom(const Log& log, std::string_view from) {
    auto it = std::find_if(log.begin(), log.end(),
                           [&](const std::string& line) { return line.starts_with(from); });
    return Log(it, log.end());
}

class PlayRequest : public ::testing::Test {
protected:
    PlayRequest() {
        f.badge.created = true;
        // 0 chapter 1: lessons 1 (value 1001) and 2 (value 0); 3 a top-level
        // lesson with a negative value; 4 a chapter holding 5. A title is the
        // catalog's own text, markup and all, and goes into the breadcrumb as it stands.
        f.catalogTree.setContent(content({{gbk("<b>第一章</b>"), 1, 4, 5, 7},
                                          {gbk("开店入门"), 2, 0, 0, 1001},
                                          {gbk("零号课"), 2, 0, 0, 0},
                                          {gbk("顶层课"), 1, 0, 0, -42},
                                          {gbk("第二章"), 1, 4, 5, 9},
                                          {gbk("子课"), 2, 0, 0, 5}}));
        f.controls[Control::标签_当前位置].caption = "earlier";
    }
    void play(int item) {
        f.catalogTree.setCurrentItem(item);
        f.log.clear();
        playSelectedItem(f.viewer);
    }
    FakeViewer f;
};

TEST_F(PlayRequest, LessonGetsBreadcrumbPageAndBadgeInOrder) {
    play(1);
    EXPECT_EQ(f.controls[Control::标签_当前位置].caption, "当前位置：<b>第一章</b>/开店入门");
    EXPECT_EQ(f.browsers.written, lessonPageWith("1001"));
    EXPECT_EQ(f.state.currentPlayerPage, utf8ToGbk(lessonPageWith("1001")));
    EXPECT_EQ(f.log,
              (Log{"probeConnectivity", "标签_当前位置.caption=当前位置：<b>第一章</b>/开店入门",
                   "badge.visible=false", "超文本浏览框1.navigate=", "超文本浏览框1.document",
                   "document.write", "badge.visible=true"}));
}

TEST_F(PlayRequest, ValuesAreWrittenInPlainDecimal) {
    play(2);
    EXPECT_EQ(f.browsers.written, lessonPageWith("0"));
    play(3);
    EXPECT_EQ(f.browsers.written, lessonPageWith("-42"));
    EXPECT_EQ(f.controls[Control::标签_当前位置].caption, "当前位置：/顶层课");
}

TEST_F(PlayRequest, ChapterGetsChapterPageAndBadgeStaysHidden) {
    play(4);
    EXPECT_EQ(f.controls[Control::标签_当前位置].caption,
              "当前位置：第二章——课程目录，展开目录，双击课程名称即可播放对应课程");
    EXPECT_EQ(f.browsers.written, utf8(builtin::chapterPage()));
    EXPECT_FALSE(f.badge.shown);
    EXPECT_EQ(logFrom(f.log, "badge").front(), "badge.visible=false");
}

TEST_F(PlayRequest, OfflineKeepsBreadcrumbAndHidesBadge) {
    f.badge.shown = true;
    f.network.online = false;
    play(1);
    EXPECT_EQ(f.controls[Control::标签_当前位置].caption, "earlier");
    EXPECT_EQ(f.browsers.written, utf8(builtin::offlinePage()));
    EXPECT_FALSE(f.badge.shown);
}

TEST_F(PlayRequest, NothingSelectedPlaysAnEmptyTopLevelLesson) {
    f.catalogTree.setContent({});
    f.log.clear();
    playSelectedItem(f.viewer);
    EXPECT_EQ(f.controls[Control::标签_当前位置].caption, "当前位置：/");
    EXPECT_EQ(f.browsers.written, lessonPageWith("0"));
}

TEST_F(PlayRequest, BadgeThatDoesNotExistIsLeftAlone) {
    f.badge.created = false;
    play(1);
    EXPECT_TRUE(logFrom(f.log, "badge").empty());
}

TEST(WritePlayerPage, BlanksPumpsThenWritesTheGbkPageAsUtf8) {
    FakeViewer f;
    f.clock.onEvents = [&] {
        EXPECT_EQ(f.log.back(), "超文本浏览框1.navigate=");
        EXPECT_TRUE(f.state.currentPlayerPage.empty());
    };
    writePlayerPage(f.viewer, gbk("<p>课程</p>"));
    EXPECT_GT(f.clock.eventPasses, 0);
    EXPECT_EQ(f.log, (Log{"超文本浏览框1.navigate=", "超文本浏览框1.document", "document.write"}));
    EXPECT_EQ(f.browsers.written, "<p>课程</p>");
    EXPECT_EQ(f.state.currentPlayerPage, gbk("<p>课程</p>"));
    EXPECT_NE(f.state.playerDocument, nullptr);
}

TEST(WritePlayerPage, WithoutDocumentKeepsTheBlankPage) {
    FakeViewer f;
    f.browsers.documentAvailable = false;
    writePlayerPage(f.viewer, "<p>x</p>");
    EXPECT_EQ(f.state.playerDocument, nullptr);
    EXPECT_EQ(f.state.currentPlayerPage, "<p>x</p>");
    EXPECT_EQ(f.browsers.written, "");
}

}  // namespace
}  // namespace lantu
