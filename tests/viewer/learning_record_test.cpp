#include "viewer/learning_record.h"

#include <gtest/gtest.h>

#include <string>

namespace lantu {
namespace {

LessonRecord lesson(std::int32_t value, std::int64_t first, std::int64_t last, double position,
                    double duration = 600, bool finished = false) {
    return LessonRecord{
        value,   {"第一章", "第" + std::to_string(value) + "课"}, first, last, position, duration,
        finished};
}

CatalogRecord catalog(std::string digest, std::int64_t opened,
                      std::vector<LessonRecord> lessons = {}) {
    return CatalogRecord{std::move(digest), "/home/a/" + std::to_string(opened) + ".lt", "课程",
                         opened, std::move(lessons)};
}

const LessonRecord* find(const LearningRecord& record, std::string_view digest,
                         std::int32_t value) {
    for (const CatalogRecord& c : record.catalogs) {
        for (const LessonRecord& l : c.lessons) {
            if (c.digest == digest && l.value == value) {
                return &l;
            }
        }
    }
    return nullptr;
}

TEST(LearningRecordMerge, ALessonKnownToBothKeepsItsFirstPlayLatestPositionAndItsEnd) {
    LearningRecord mine{{catalog("d1", 100, {lesson(1, 50, 300, 120, 600, false)})}};
    LearningRecord theirs{{catalog("d1", 200, {lesson(1, 20, 250, 500, 600, true)})}};
    for (const auto& [a, b] : {std::pair(&mine, &theirs), std::pair(&theirs, &mine)}) {
        LearningRecord merged = mergeRecords(*a, *b);
        ASSERT_EQ(merged.catalogs.size(), 1u);
        EXPECT_EQ(merged.catalogs[0].lastOpened, 200);
        ASSERT_EQ(merged.catalogs[0].lessons.size(), 1u);
        const LessonRecord& l = merged.catalogs[0].lessons[0];
        EXPECT_EQ(l.firstPlayed, 20);
        EXPECT_EQ(l.lastPlayed, 300);
        EXPECT_EQ(l.position, 120);
        EXPECT_TRUE(l.finished);
    }
}

TEST(LearningRecordMerge, EachSideKeepsWhatOnlyItKnows) {
    LearningRecord mine{{catalog("d1", 100, {lesson(1, 1, 10, 30)})}};
    LearningRecord theirs{{catalog("d1", 100, {lesson(2, 1, 20, 40)}), catalog("d2", 150)}};
    LearningRecord merged = mergeRecords(mine, theirs);
    ASSERT_EQ(merged.catalogs.size(), 2u);
    EXPECT_NE(find(merged, "d1", 1), nullptr);
    EXPECT_NE(find(merged, "d1", 2), nullptr);
    // The same value under another path is another lesson.
    LessonRecord elsewhere = lesson(1, 1, 30, 50);
    elsewhere.path = {"第二章", "第1课"};
    LearningRecord third{{catalog("d1", 100, {elsewhere})}};
    EXPECT_EQ(mergeRecords(merged, third).catalogs[0].lessons.size(), 3u);
}

TEST(LearningRecordMerge, AnEmptyingForgetsWhatCameBeforeItFromEitherSide) {
    LearningRecord emptied;
    emptied.clearedAt = 1000;
    LearningRecord other{{catalog("old", 500, {lesson(1, 400, 900, 30)}),
                          catalog("opened-before", 800, {lesson(2, 900, 1500, 60)}),
                          catalog("new", 1200)}};
    LearningRecord merged = mergeRecords(other, emptied);
    EXPECT_EQ(merged.clearedAt, 1000);
    EXPECT_EQ(find(merged, "old", 1), nullptr);
    EXPECT_NE(find(merged, "opened-before", 2), nullptr);
    ASSERT_EQ(merged.catalogs.size(), 2u);
    EXPECT_EQ(merged.catalogs[1].digest, "new");
}

TEST(LearningRecordBounds, AtMost200CatalogsTheOldestDroppedFirst) {
    LearningRecord record;
    for (int k = 0; k < 250; ++k) {
        record.catalogs.push_back(catalog("d" + std::to_string(k), 1000 + k));
    }
    // A catalog opened long ago but played lately is in use.
    record.catalogs[0].lessons.push_back(lesson(1, 1, 5000, 30));
    boundedRecordText(record);
    ASSERT_EQ(record.catalogs.size(), kMostCatalogs);
    EXPECT_EQ(record.catalogs.front().digest, "d0");
    EXPECT_EQ(record.catalogs.back().digest, "d51");
}

TEST(LearningRecordBounds, TheFileNeverGrowsPast2MBTheNewestKept) {
    LearningRecord record;
    for (int k = 0; k < 150; ++k) {
        std::vector<LessonRecord> lessons;
        for (int n = 0; n < 200; ++n) {
            lessons.push_back(lesson(n, 1, 1000 * k + n, 61.5));
        }
        record.catalogs.push_back(catalog("d" + std::to_string(k), 1000 * k, lessons));
    }
    std::string text = boundedRecordText(record);
    EXPECT_LE(text.size(), kLargestRecordFile);
    EXPECT_GT(text.size(), kLargestRecordFile * 9 / 10);
    EXPECT_LT(record.catalogs.size(), 150u);
    EXPECT_EQ(record.catalogs.front().digest, "d149");
    ASSERT_TRUE(parseRecord(text));
    EXPECT_EQ(parseRecord(text)->catalogs.size(), record.catalogs.size());
}

TEST(LearningRecordBounds, ACatalogTooLargeAloneKeepsItsLatestLessons) {
    std::vector<LessonRecord> lessons;
    for (int n = 0; n < 30000; ++n) {
        lessons.push_back(lesson(n, 1, n, 61.5));
    }
    LearningRecord record{{catalog("huge", 1, lessons)}};
    std::string text = boundedRecordText(record);
    EXPECT_LE(text.size(), kLargestRecordFile);
    ASSERT_EQ(record.catalogs.size(), 1u);
    ASSERT_FALSE(record.catalogs[0].lessons.empty());
    EXPECT_EQ(record.catalogs[0].lessons.front().value, 29999);
}

TEST(LearningRecordFile, ReadsBackWhatItWrote) {
    LearningRecord record{{catalog("d1", 100, {lesson(-7, 1, 10, 30.25, 0, true)})}, 5};
    record.catalogs[0].source = "http://127.0.0.1:8765/catalogs/推荐.lt";
    std::optional<LearningRecord> read = parseRecord(recordText(record));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->clearedAt, 5);
    EXPECT_EQ(read->catalogs[0].source, record.catalogs[0].source);
    const LessonRecord& l = read->catalogs[0].lessons[0];
    EXPECT_EQ(l.value, -7);
    EXPECT_EQ(l.path, record.catalogs[0].lessons[0].path);
    EXPECT_EQ(l.position, 30.25);
    EXPECT_TRUE(l.finished);
}

TEST(LearningRecordFile, AnythingButARecordOfThisVersionIsBad) {
    const std::string good = recordText(LearningRecord{{catalog("d1", 1, {lesson(1, 1, 1, 1)})}});
    const std::string bad[] = {
        "",
        good.substr(0, good.size() / 2),
        "\x89PNG garbage \xff\xfe",
        "[]",
        R"({"version":2,"clearedAt":0,"catalogs":[]})",
        R"({"clearedAt":0,"catalogs":[]})",
        R"({"version":1,"clearedAt":0,"catalogs":[{"digest":"d"}]})",
        R"({"version":1,"clearedAt":"0","catalogs":[]})",
        R"({"version":1,"clearedAt":0,"catalogs":[{"digest":"d","source":"","title":"","lastOpened":0,"lessons":[{"value":4294967296,"path":[],"firstPlayed":0,"lastPlayed":0,"position":0,"duration":0,"finished":false}]}]})",
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(parseRecord(text)) << text;
    }
    EXPECT_TRUE(parseRecord(good));
}

TEST(LearningRecordResume, StartsFiveSecondsBeforeTheStopUnlessNearEitherEnd) {
    struct Case {
        double position, duration, expected;
    };
    const Case cases[] = {
        {0, 600, 0},         {9.9, 600, 0}, {10, 600, 5},  {300, 600, 295},
        {569.9, 600, 564.9}, {570, 600, 0}, {600, 600, 0}, {120, 0, 115},
    };
    for (const Case& c : cases) {
        LessonRecord l = lesson(1, 1, 1, c.position, c.duration);
        EXPECT_DOUBLE_EQ(resumePosition(l), c.expected) << c.position << " of " << c.duration;
    }
    EXPECT_TRUE(watchedToEnd(12, 0, true));
    EXPECT_TRUE(watchedToEnd(570, 600, false));
    EXPECT_FALSE(watchedToEnd(569, 600, false));
    EXPECT_FALSE(watchedToEnd(5000, 0, false));
}

TEST(LearningRecordLast, TheLessonPlayedMostRecentlyInAnyCatalog) {
    EXPECT_FALSE(lastLesson(LearningRecord{{catalog("d1", 100)}}));
    LearningRecord record{{catalog("d1", 900, {lesson(1, 1, 300, 0), lesson(2, 1, 200, 0)}),
                           catalog("d2", 100, {lesson(3, 1, 400, 0)})}};
    std::optional<LastLesson> last = lastLesson(record);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->catalog->digest, "d2");
    EXPECT_EQ(last->lesson->value, 3);
}

}  // namespace
}  // namespace lantu
