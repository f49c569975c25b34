/*
 * Keeps the learning record as compact JSON and reconciles copies of it. mergeRecords folds two
 * records together: catalogs are matched by digest and lessons by value and path, then whatever
 * the later clearedAt has emptied is dropped. boundedRecordText orders catalogs by their latest
 * use, caps how many there are and trims them to a byte budget, measured on the same dump that
 * recordText writes. parseRecord gives nullopt for any text that is not an object of
 * kRecordVersion with every field in place, and lastLesson and resumePosition read a record back.
 */
#include "viewer/learning_record.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace lantu {
namespace {

using Json = nlohmann::json;

// Written into every file and required by parseRecord, which reads a file with any other number as
// no record at all.
constexpr int kRecordVersion = 1;

// Seconds of a video: stopped before this, a lesson starts again from its start.
constexpr double kShortestResumable = 10;
// Played again, a lesson starts this much before where it stopped.
constexpr double kResumeLeadIn = 5;
// Stopped past this share of its length, a video counts as watched to its end.
constexpr double kEndShare = 0.95;

// The copy with the later lastPlayed wins whole (a on a tie), so position and duration stay paired
// with the play that set them. firstPlayed takes the earlier nonzero of the two, with 0 meaning
// unknown. Example: a{first 0, last 50} and b{first 20, last 40} give last 50 from a and first 20
// from b.
LessonRecord mergeLesson(const LessonRecord& a, const LessonRecord& b) {
    LessonRecord merged = a.lastPlayed >= b.lastPlayed ? a : b;
    const LessonRecord& other = a.lastPlayed >= b.lastPlayed ? b : a;
    if (other.firstPlayed != 0 &&
        (merged.firstPlayed == 0 || other.firstPlayed < merged.firstPlayed)) {
        merged.firstPlayed = other.firstPlayed;
    }
    merged.finished = a.finished || b.finished;
    return merged;
}

// A linear search by sameLesson; a lesson not yet present is appended, so lessons keep the order
// in which they were first met.
void mergeLessonInto(std::vector<LessonRecord>& lessons, const LessonRecord& lesson) {
    auto same = std::find_if(lessons.begin(), lessons.end(), [&lesson](const LessonRecord& l) {
        return sameLesson(l, lesson.value, lesson.path);
    });
    if (same == lessons.end()) {
        lessons.push_back(lesson);
    } else {
        *same = mergeLesson(*same, lesson);
    }
}

// Catalogs match by digest alone; lessons merge one by one whichever copy is newer.
void mergeCatalogInto(std::vector<CatalogRecord>& catalogs, const CatalogRecord& catalog) {
    auto same = std::find_if(catalogs.begin(), catalogs.end(), [&catalog](const CatalogRecord& c) {
        return c.digest == catalog.digest;
    });
    if (same == catalogs.end()) {
        catalogs.push_back(catalog);
        return;
    }
    // Only a strictly later opening brings its source, title and time; on equal times the copy
    // already held keeps them.
    if (catalog.lastOpened > same->lastOpened) {
        same->source = catalog.source;
        same->title = catalog.title;
        same->lastOpened = catalog.lastOpened;
    }
    for (const LessonRecord& lesson : catalog.lessons) {
        mergeLessonInto(same->lessons, lesson);
    }
}

// What an emptying of the record at `clearedAt` leaves of it.
void forgetBefore(LearningRecord& record) {
    // Times equal to clearedAt count as cleared. A lesson goes when its last play is not after the
    // clearing. A catalog goes only when it too was not opened after the clearing and has no
    // lesson left, so a catalog reopened since stays with an empty lesson list.
    const std::int64_t clearedAt = record.clearedAt;
    for (CatalogRecord& catalog : record.catalogs) {
        std::erase_if(catalog.lessons,
                      [clearedAt](const LessonRecord& l) { return l.lastPlayed <= clearedAt; });
    }
    std::erase_if(record.catalogs, [clearedAt](const CatalogRecord& c) {
        return c.lastOpened <= clearedAt && c.lessons.empty();
    });
}

// The later of its opening and any lesson's play. Bounding sorts by this, so a catalog opened long
// ago but played in lately stays near the front.
std::int64_t lastUsed(const CatalogRecord& catalog) {
    std::int64_t used = catalog.lastOpened;
    for (const LessonRecord& lesson : catalog.lessons) {
        used = std::max(used, lesson.lastPlayed);
    }
    return used;
}

Json lessonJson(const LessonRecord& l) {
    return {{"value", l.value},           {"path", l.path},         {"firstPlayed", l.firstPlayed},
            {"lastPlayed", l.lastPlayed}, {"position", l.position}, {"duration", l.duration},
            {"finished", l.finished}};
}

Json catalogJson(const CatalogRecord& c) {
    Json lessons = Json::array();
    for (const LessonRecord& lesson : c.lessons) {
        lessons.push_back(lessonJson(lesson));
    }
    return {{"digest", c.digest},
            {"source", c.source},
            {"title", c.title},
            {"lastOpened", c.lastOpened},
            {"lessons", std::move(lessons)}};
}

// Compact output (indent -1) that replaces invalid UTF-8 instead of throwing on it. Every size
// measured for bounding uses this same form, so the sums match the written file.
std::string dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Each field must be present with its type, or at() and get() throw. The value is read as 64-bit,
// so a number outside int32 throws instead of being silently cut.
LessonRecord lessonFrom(const Json& j) {
    LessonRecord l;
    const std::int64_t value = j.at("value").get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw std::out_of_range("lesson value");
    }
    l.value = static_cast<std::int32_t>(value);
    l.path = j.at("path").get<std::vector<std::string>>();
    l.firstPlayed = j.at("firstPlayed").get<std::int64_t>();
    l.lastPlayed = j.at("lastPlayed").get<std::int64_t>();
    l.position = j.at("position").get<double>();
    l.duration = j.at("duration").get<double>();
    l.finished = j.at("finished").get<bool>();
    return l;
}

CatalogRecord catalogFrom(const Json& j) {
    CatalogRecord c;
    c.digest = j.at("digest").get<std::string>();
    c.source = j.at("source").get<std::string>();
    c.title = j.at("title").get<std::string>();
    c.lastOpened = j.at("lastOpened").get<std::int64_t>();
    for (const Json& lesson : j.at("lessons")) {
        c.lessons.push_back(lessonFrom(lesson));
    }
    return c;
}

// Of a catalog too large for the file alone, the lessons played longest ago go.
void boundLessons(CatalogRecord& catalog, std::size_t room) {
    // Newest play first, so the loop below keeps a prefix of the most recent lessons. The count
    // starts from the catalog's dump with an empty lesson array, and each lesson adds its dump
    // plus one byte for its separator. The first lesson that would pass `room` ends the keeping,
    // even when a smaller later one would still fit.
    std::sort(
        catalog.lessons.begin(), catalog.lessons.end(),
        [](const LessonRecord& a, const LessonRecord& b) { return a.lastPlayed > b.lastPlayed; });
    std::size_t size =
        dump(catalogJson(CatalogRecord{
                 catalog.digest, catalog.source, catalog.title, catalog.lastOpened, {}}))
            .size();
    std::size_t kept = 0;
    while (kept < catalog.lessons.size()) {
        std::size_t lessonSize = dump(lessonJson(catalog.lessons[kept])).size() + 1;
        if (size + lessonSize > room) {
            break;
        }
        size += lessonSize;
        ++kept;
    }
    catalog.lessons.resize(kept);
}

}  // namespace

// A lesson is known by its value together with its whole item path, so the same value under
// another path is another lesson.
bool sameLesson(const LessonRecord& a, std::int32_t value, const std::vector<std::string>& path) {
    return a.value == value && a.path == path;
}

// The later clearedAt is applied after merging, so an emptying seen in either copy also removes
// what only the other copy remembered from before it. Catalogs of a come first, then those only b
// has.
LearningRecord mergeRecords(const LearningRecord& a, const LearningRecord& b) {
    LearningRecord merged;
    merged.clearedAt = std::max(a.clearedAt, b.clearedAt);
    for (const LearningRecord* record : {&a, &b}) {
        for (const CatalogRecord& catalog : record->catalogs) {
            mergeCatalogInto(merged.catalogs, catalog);
        }
    }
    forgetBefore(merged);
    return merged;
}

std::string boundedRecordText(LearningRecord& record) {
    // Stable, so catalogs with equal last use keep their order. Most recently used comes first, so
    // the count cap and the size loop both drop from the end.
    std::stable_sort(
        record.catalogs.begin(), record.catalogs.end(),
        [](const CatalogRecord& a, const CatalogRecord& b) { return lastUsed(a) > lastUsed(b); });
    if (record.catalogs.size() > kMostCatalogs) {
        record.catalogs.resize(kMostCatalogs);
    }
    // The record's frame with no catalog, and each catalog with its separator.
    const std::size_t frame = recordText(LearningRecord{{}, record.clearedAt}).size();
    std::size_t size = frame;
    std::size_t kept = 0;
    while (kept < record.catalogs.size()) {
        std::size_t catalogSize = dump(catalogJson(record.catalogs[kept])).size() + 1;
        // Example: with a 40-byte frame and catalogs of 1 200 000 and 900 000 bytes, the first
        // brings the total to 1 200 041. The second would bring it to 2 100 042, past 2 097 152,
        // so only one catalog is kept.
        if (size + catalogSize > kLargestRecordFile) {
            break;
        }
        size += catalogSize;
        ++kept;
    }
    // When even the most recently used catalog cannot fit alone, it is kept with its lessons
    // trimmed to the room left after the frame, less one byte for its separator.
    if (kept == 0 && !record.catalogs.empty()) {
        boundLessons(record.catalogs.front(), kLargestRecordFile - frame - 1);
        kept = 1;
    }
    record.catalogs.resize(kept);
    // `record` is taken by reference, so the caller's copy is left sorted and bounded just as
    // written.
    return recordText(record);
}

std::string recordText(const LearningRecord& record) {
    Json catalogs = Json::array();
    for (const CatalogRecord& catalog : record.catalogs) {
        catalogs.push_back(catalogJson(catalog));
    }
    return dump(Json{{"version", kRecordVersion},
                     {"clearedAt", record.clearedAt},
                     {"catalogs", std::move(catalogs)}});
}

std::optional<LearningRecord> parseRecord(std::string_view text) {
    // Parsed without exceptions, so malformed JSON gives nullopt here. Reads below may still throw
    // for a missing field, a wrong type or an out-of-range lesson value; each of these also gives
    // nullopt, never a partial record.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    try {
        if (json.at("version").get<int>() != kRecordVersion) {
            return std::nullopt;
        }
        LearningRecord record;
        record.clearedAt = json.at("clearedAt").get<std::int64_t>();
        for (const Json& catalog : json.at("catalogs")) {
            record.catalogs.push_back(catalogFrom(catalog));
        }
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Only a strictly later play replaces the one held, so on ties the first met (catalog order, then
// lesson order) stays. The pointers point into `record` and hold only while it lives unchanged;
// with no lesson at all the result is nullopt.
std::optional<LastLesson> lastLesson(const LearningRecord& record) {
    std::optional<LastLesson> last;
    for (const CatalogRecord& catalog : record.catalogs) {
        for (const LessonRecord& lesson : catalog.lessons) {
            if (!last || lesson.lastPlayed > last->lesson->lastPlayed) {
                last = LastLesson{&catalog, &lesson};
            }
        }
    }
    return last;
}

// Example: stopped at 125 of 600 s, a lesson resumes at 120 s. Stopped at 8 s, below 10, it starts
// from 0, and at 580 s, past 570 (95 %), it also starts from 0. With duration 0 only the 10 s rule
// applies.
double resumePosition(const LessonRecord& lesson) {
    if (lesson.position < kShortestResumable ||
        watchedToEnd(lesson.position, lesson.duration, false)) {
        return 0;
    }
    return lesson.position - kResumeLeadIn;
}

// A reported end wins. Otherwise the duration must be known and the position must reach 95 % of
// it: 95 of 100 s counts, 94.9 does not.
bool watchedToEnd(double position, double duration, bool ended) {
    return ended || (duration > 0 && position >= duration * kEndShare);
}

}  // namespace lantu
