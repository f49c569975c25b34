#include "viewer/record_on_disk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fakes/fake_learning.h"
#include "tests/fakes/fake_viewer.h"
#include "viewer/learning.h"
#include "viewer/learning_handlers.h"

namespace lantu {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class RecordOnDiskTest : public ::testing::Test {
protected:
    RecordOnDiskTest() { fs::create_directories(dir); }
    ~RecordOnDiskTest() override { fs::remove_all(dir); }

    fs::path dir = fs::temp_directory_path() /
                   ("lantu-record-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path file = dir / "lantu" / "history.json";
    testing::FakeViewer f;
    testing::FakeLearningView view;
};

TEST_F(RecordOnDiskTest, EachKindOfBadFileIsKeptAsideOnceAndANewRecordBegun) {
    const std::string good = recordText(LearningRecord{});
    const std::string bad[] = {
        "",
        good.substr(0, good.size() - 3),
        "\x1f\x8b\x08 not a record at all",
        R"({"version":99,"clearedAt":0,"catalogs":[]})",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        RecordOnDisk disk(file.string());
        Learning learning(f.state, disk, view);
        learning.start();
        EXPECT_TRUE(learning.available());
        EXPECT_EQ(contents(fs::path(file) += ".bad"), text);
        EXPECT_TRUE(parseRecord(contents(file)));
        fs::remove(fs::path(file) += ".bad");
        Learning again(f.state, disk, view);
        again.start();
        EXPECT_FALSE(fs::exists(fs::path(file) += ".bad"));
    }
}

TEST_F(RecordOnDiskTest, AMissingFileIsANewRecordWithNothingSetAside) {
    RecordOnDisk disk(file.string());
    Learning learning(f.state, disk, view);
    learning.start();
    EXPECT_TRUE(learning.available());
    EXPECT_TRUE(learning.record().catalogs.empty());
    EXPECT_FALSE(fs::exists(fs::path(file) += ".bad"));
}

TEST_F(RecordOnDiskTest, APlaceThatCannotBeWrittenIsToldOnceAndTheViewerGoesOnWithout) {
    std::ofstream(dir / "lantu") << "a file where the folder should be";
    RecordOnDisk disk(file.string());
    ::testing::internal::CaptureStderr();
    Learning learning(f.state, disk, view);
    learning.start();
    learning.catalogComing("/tmp/x.lt", false);
    learning.catalogOpened("digest", "课程");
    learning.lessonPlayed(1, 1001, {"课程", "第一课"});
    learning.lessonLeft();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(learning.available());
    EXPECT_NE(told.find(file.string()), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
}

TEST_F(RecordOnDiskTest, TheDefaultPlaceIsHistoryJsonInTheStateFolder) {
    EXPECT_EQ(RecordOnDisk().path(), applicationStateFolder() + "/history.json");
}

}  // namespace
}  // namespace lantu
