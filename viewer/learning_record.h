#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the viewer remembers of a person's learning between runs: the catalogs
// opened, the lessons played in them and where each video stopped. It holds no
// setting. Texts are UTF-8; times are milliseconds since 1970.
namespace lantu {

struct LessonRecord {
    std::int32_t value = 0;
    // The item texts from the top level down to the lesson itself.
    std::vector<std::string> path;
    std::int64_t firstPlayed = 0;
    std::int64_t lastPlayed = 0;
    double position = 0;  // seconds
    double duration = 0;  // seconds; 0 while unknown
    bool finished = false;
};

struct CatalogRecord {
    // The SHA-256 of the decoded content: the same catalog from a file, a
    // drop, the command line or the server is one catalog.
    std::string digest;
    std::string source;  // the path of its file, or the address it was fetched from
    std::string title;   // its first item's text
    std::int64_t lastOpened = 0;
    std::vector<LessonRecord> lessons;
};

struct LearningRecord {
    std::vector<CatalogRecord> catalogs;
    // When the record was last emptied: anything older, from whichever
    // viewer, stays forgotten.
    std::int64_t clearedAt = 0;
};

inline constexpr std::size_t kMostCatalogs = 200;
inline constexpr std::size_t kLargestRecordFile = 2 * 1024 * 1024;

bool sameLesson(const LessonRecord& a, std::int32_t value, const std::vector<std::string>& path);

// Both records' catalogs and lessons: a lesson known to both keeps its first
// play, its latest play with the position and length seen then, and its end
// once either has seen it.
LearningRecord mergeRecords(const LearningRecord& a, const LearningRecord& b);

// At most kMostCatalogs catalogs and a file of at most kLargestRecordFile
// bytes: the catalogs opened longest ago go first, then, of a catalog too
// large alone, the lessons played longest ago. Gives the file's text.
std::string boundedRecordText(LearningRecord& record);

// The file's text, read; nullopt for anything but a record of this version.
std::optional<LearningRecord> parseRecord(std::string_view text);
std::string recordText(const LearningRecord& record);

// The lesson played most recently, and its catalog.
struct LastLesson {
    const CatalogRecord* catalog;
    const LessonRecord* lesson;
};
std::optional<LastLesson> lastLesson(const LearningRecord& record);

// Where a lesson played again starts: a little before where it stopped, or
// from its start when it was watched to its end or stopped near either end.
double resumePosition(const LessonRecord& lesson);

// Whether a video stopped at `position` of `duration` seconds was watched to its end.
bool watchedToEnd(double position, double duration, bool ended);

}  // namespace lantu
