#include "viewer/learning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/text_codec.h"
#include "catalog/catalog_envelope.h"
#include "tests/catalog/catalog_content.h"
#include "tests/fakes/fake_learning.h"
#include "tests/fakes/fake_viewer.h"
#include "viewer/catalog_loading.h"
#include "viewer/catalog_search_handlers.h"
#include "viewer/dispatch.h"
#include "viewer/exit_cleanup.h"
#include "viewer/learning_handlers.h"
#include "viewer/play_request.h"
#include "viewer/player_page.h"
#include "viewer/start_up_sequence.h"

namespace lantu {
namespace {

namespace fs = std::filesystem;
using testing::content;
using testing::FakeLearningView;
using testing::FakeRecordStore;
using testing::FakeViewer;

// 第一章 (item 0) holds 第一课 (1, value 1001) and 第二课 (2, value 1002); 第二章
// (3) holds another 第一课 (4), also of value 1001.
const Bytes kContent = content({{gbk("第一章"), 1, 4, 5, 7, 3},
                                {gbk("第一课"), 2, 0, 0, 1001, 0},
                                {gbk("第二课"), 2, 0, 0, 1002, 0},
                                {gbk("第二章"), 1, 4, 5, 8, 3},
                                {gbk("第一课"), 2, 0, 0, 1001, 0}});
constexpr const char* kAddress = "http://127.0.0.1:8765/catalogs/course.lt";

class LearningTest : public ::testing::Test {
protected:
    LearningTest() {
        fs::create_directories(dir);
        std::ofstream(catalogPath, std::ios::binary) << encodeCatalog(kContent);
        store.existingFiles.insert(catalogPath.string());
        f.network.bodies[kAddress] = encodeCatalog(kContent);
    }
    ~LearningTest() override { fs::remove_all(dir); }

    // A viewer as it starts: its record read, its start-up run.
    void start() {
        learning.emplace(f.state, store, view);
        learning->start();
        runStartUpSequence(f.viewer);
    }
    void play(int item) {
        f.catalogTree.setCurrentItem(item);
        playSelectedItem(f.viewer);
    }
    void report(double position, double duration, bool playing = true, bool ended = false) {
        OnVideoReported(f.viewer, VideoState{position, duration, playing, ended});
    }
    LearningRecord onFile() const { return parseRecord(store.file.value()).value(); }
    LessonMark mark(Control tree, int item) const { return lessonMark(f.viewer, tree, item); }

    fs::path dir =
        fs::temp_directory_path() /
        ("lantu-learning-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path catalogPath = dir / "课程.lt";
    FakeRecordStore store;
    FakeLearningView view;
    FakeViewer f;
    std::optional<Learning> learning;
};

TEST_F(LearningTest, ACatalogIsKnownByItsContentFromAFileOrTheServer) {
    start();
    loadCatalogFile(f.viewer, catalogPath.string());
    ASSERT_EQ(onFile().catalogs.size(), 1u);
    const CatalogRecord fromFile = onFile().catalogs.at(0);
    EXPECT_EQ(fromFile.digest.size(), 64u);
    EXPECT_EQ(fromFile.source, catalogPath.string());
    EXPECT_EQ(fromFile.title, "第一章");

    noteCatalogComing(f.viewer, kAddress, true);
    loadFetchedCatalog(f.viewer, encodeCatalog(kContent));
    ASSERT_EQ(onFile().catalogs.size(), 1u);
    EXPECT_EQ(onFile().catalogs[0].digest, fromFile.digest);
    EXPECT_EQ(onFile().catalogs[0].source, kAddress);
    EXPECT_GT(onFile().catalogs[0].lastOpened, fromFile.lastOpened);

    loadFetchedCatalog(f.viewer, encodeCatalog(content({{gbk("别的课程")}})));
    EXPECT_EQ(onFile().catalogs.size(), 2u);
}

TEST_F(LearningTest, ALessonPlayedIsMarkedByItsValueAndPathInBothTrees) {
    start();
    loadCatalogFile(f.viewer, catalogPath.string());
    f.controls.setCaption(Control::编辑框_查找内容, "第一课");
    OnSearchClicked(f.viewer);
    ASSERT_EQ(f.state.searchResultItems, (std::vector<std::int32_t>{1, 4}));
    view.marksChanged.clear();

    play(4);
    EXPECT_EQ(view.followed, std::vector<double>{0});
    EXPECT_EQ(mark(Control::树型框1, 4), LessonMark::Played);
    EXPECT_EQ(mark(Control::树型框1, 1), LessonMark::None);  // same value, other path
    EXPECT_EQ(mark(Control::树型框1, 3), LessonMark::None);  // its chapter
    EXPECT_EQ(mark(Control::树型框2, 1), LessonMark::Played);
    EXPECT_EQ(mark(Control::树型框2, 0), LessonMark::None);
    EXPECT_EQ(view.marksChanged,
              (std::vector<std::pair<Control, int>>{{Control::树型框1, 4}, {Control::树型框2, 1}}));
    const LearningRecord record = onFile();
    const LessonRecord& l = record.catalogs[0].lessons.at(0);
    EXPECT_EQ(l.value, 1001);
    EXPECT_EQ(l.path, (std::vector<std::string>{"第二章", "第一课"}));
    EXPECT_GT(l.firstPlayed, 0);

    view.marksChanged.clear();
    report(590, 600, false, true);
    EXPECT_EQ(mark(Control::树型框1, 4), LessonMark::Finished);
    EXPECT_EQ(mark(Control::树型框2, 1), LessonMark::Finished);
    EXPECT_EQ(view.marksChanged.size(), 2u);
    EXPECT_TRUE(onFile().catalogs[0].lessons.at(0).finished);
    EXPECT_EQ(markDescription(LessonMark::Played), "已看过");
    EXPECT_EQ(markDescription(LessonMark::Finished), "已看完");
}

TEST_F(LearningTest, ThePositionIsWrittenEveryFiveSecondsWhilePlayingAndWhenTheLessonLeaves) {
    start();
    loadCatalogFile(f.viewer, catalogPath.string());
    play(1);
    const int writes = store.writes;
    for (int second = 1; second <= 12; ++second) {
        report(second, 600);  // each report moves the fake clock a second
    }
    EXPECT_EQ(store.writes - writes, 2);
    EXPECT_EQ(onFile().catalogs[0].lessons[0].position, 10);

    report(40, 600, false);  // paused: nothing written
    report(40, 600, false);
    report(40, 600, false);
    report(40, 600, false);
    report(40, 600, false);
    EXPECT_EQ(onFile().catalogs[0].lessons[0].position, 10);
    writePlayerPage(f.viewer, "<p>another page</p>");
    EXPECT_EQ(onFile().catalogs[0].lessons[0].position, 40);
    EXPECT_EQ(onFile().catalogs[0].lessons[0].duration, 600);

    report(80, 600);  // the page that replaced the lesson's has no lesson
    EXPECT_EQ(onFile().catalogs[0].lessons[0].position, 40);
    play(1);
    EXPECT_EQ(view.followed.back(), 35);
}

TEST_F(LearningTest, TheExitCleanupWritesTheLastPositionFirst) {
    start();
    loadCatalogFile(f.viewer, catalogPath.string());
    play(2);
    report(3, 600);
    report(77, 600, false);
    releaseSharedState(f.state);
    EXPECT_EQ(onFile().catalogs[0].lessons[0].position, 77);
    EXPECT_EQ(f.state.learning, nullptr);
    EXPECT_TRUE(f.state.currentPlayerPage.empty());
}

TEST_F(LearningTest, ThePromptOffersTheLastLessonAndContinueOpensTheFileAndPlaysIt) {
    start();
    EXPECT_FALSE(view.offered);
    loadCatalogFile(f.viewer, catalogPath.string());
    play(1);
    play(2);
    report(200, 600);
    releaseSharedState(f.state);
    learning.reset();

    FakeViewer next;
    Learning again(next.state, store, view);
    again.start();
    runStartUpSequence(next.viewer);
    EXPECT_EQ(view.offered, "继续学习：第二课（第一章）");
    next.log.clear();
    Dispatch(next.viewer).promptAdditionPressed(PromptAddition::按钮_继续);
    EXPECT_EQ(next.controls.caption(Control::编辑框_文件名), catalogPath.string());
    EXPECT_EQ(next.catalogTree.currentItem(), 2);
    EXPECT_NE(next.browsers.written.find("1002"), std::string::npos);
    EXPECT_FALSE(next.prompt.exists());
    EXPECT_EQ(view.followed.back(), 195);
}

TEST_F(LearningTest, ContinueFetchesACatalogFromItsAddressAsARecommendedLoadDoes) {
    start();
    noteCatalogComing(f.viewer, kAddress, true);
    loadFetchedCatalog(f.viewer, encodeCatalog(kContent));
    play(4);
    learning.reset();

    FakeViewer next;
    next.network.bodies[kAddress] = encodeCatalog(kContent);
    Learning again(next.state, store, view);
    again.start();
    runStartUpSequence(next.viewer);
    EXPECT_EQ(view.offered, "继续学习：第一课（第一章）");
    next.log.clear();
    OnContinueClicked(next.viewer);
    EXPECT_EQ(next.log.at(0), "prompt.hide");
    EXPECT_EQ(next.log.at(1), std::string("httpGet=") + kAddress);
    EXPECT_EQ(std::count(next.log.begin(), next.log.end(), "prompt.destroy"), 1);
    EXPECT_EQ(next.catalogTree.currentItem(), 4);
}

TEST_F(LearningTest, NoOfferWhenTheCatalogFileIsGoneOrNothingWasPlayed) {
    start();
    loadCatalogFile(f.viewer, catalogPath.string());
    learning.reset();
    FakeViewer opened;
    Learning onlyOpened(opened.state, store, view);
    onlyOpened.start();
    runStartUpSequence(opened.viewer);
    EXPECT_FALSE(view.offered);

    opened.catalogTree.setCurrentItem(1);
    loadCatalogFile(opened.viewer, catalogPath.string());
    opened.catalogTree.setCurrentItem(1);
    playSelectedItem(opened.viewer);
    store.existingFiles.clear();
    FakeViewer later;
    Learning afterDeletion(later.state, store, view);
    afterDeletion.start();
    runStartUpSequence(later.viewer);
    EXPECT_FALSE(view.offered);
}

TEST_F(LearningTest, ClearingEmptiesTheRecordAtOnceEvenAgainstAnotherViewer) {
    FakeViewer other;
    Learning otherLearning(other.state, store, view);
    otherLearning.start();
    loadCatalogFile(other.viewer, catalogPath.string());
    other.catalogTree.setCurrentItem(1);
    playSelectedItem(other.viewer);

    start();
    loadCatalogFile(f.viewer, catalogPath.string());
    play(2);
    EXPECT_EQ(mark(Control::树型框1, 1), LessonMark::Played);
    view.offered = "继续学习：";
    OnClearRecordClicked(f.viewer);
    EXPECT_FALSE(view.offered);
    EXPECT_TRUE(onFile().catalogs.empty());
    EXPECT_EQ(mark(Control::树型框1, 2), LessonMark::None);
    EXPECT_TRUE(f.prompt.exists());

    // What the other viewer had played before stays forgotten when it writes again.
    other.catalogTree.setCurrentItem(4);
    playSelectedItem(other.viewer);
    ASSERT_EQ(onFile().catalogs.size(), 1u);
    ASSERT_EQ(onFile().catalogs[0].lessons.size(), 1u);
    EXPECT_EQ(onFile().catalogs[0].lessons[0].path[0], "第二章");
}

TEST_F(LearningTest, TwoViewersEachAddTheirLessonsAndNeitherLosesTheOthers) {
    FakeViewer other;
    Learning otherLearning(other.state, store, view);
    otherLearning.start();
    start();
    loadCatalogFile(f.viewer, catalogPath.string());
    loadCatalogFile(other.viewer, catalogPath.string());
    play(1);
    other.catalogTree.setCurrentItem(2);
    playSelectedItem(other.viewer);
    play(4);
    ASSERT_EQ(onFile().catalogs.size(), 1u);
    EXPECT_EQ(onFile().catalogs[0].lessons.size(), 3u);
    // Each sees the other's after its next write.
    EXPECT_EQ(mark(Control::树型框1, 2), LessonMark::Played);
}

TEST_F(LearningTest, ABadFileIsKeptAsideAndANewRecordBegun) {
    store.file = "{\"version\":1,\"catalogs\":[";
    start();
    EXPECT_EQ(store.keptAside, "{\"version\":1,\"catalogs\":[");
    EXPECT_TRUE(onFile().catalogs.empty());
    EXPECT_TRUE(learning->available());
    EXPECT_FALSE(view.offered);
}

TEST_F(LearningTest, WhereNothingCanBeWrittenTheViewerPlaysAsWithoutARecord) {
    store.writable = false;
    start();
    EXPECT_FALSE(learning->available());
    loadCatalogFile(f.viewer, catalogPath.string());
    play(1);
    EXPECT_NE(f.browsers.written.find("1001"), std::string::npos);
    EXPECT_EQ(mark(Control::树型框1, 1), LessonMark::None);
    EXPECT_FALSE(store.file);
}

}  // namespace
}  // namespace lantu
