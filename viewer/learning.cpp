#include "viewer/learning.h"

#include <algorithm>
#include <utility>

#include "base/text_codec.h"

namespace lantu {
namespace {

// While a video plays, its position goes to the file this often.
constexpr std::int64_t kPositionWriteInterval = 5000;

bool isAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

}  // namespace

std::vector<std::string> itemPath(const CatalogTree& tree, int item) {
    std::vector<std::string> path;
    for (int i = item; i >= 0; i = tree.parentItem(i)) {
        path.push_back(gbkToUtf8Lossy(tree.itemText(i)));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

Learning::Learning(SharedState& state, RecordStore& store, LearningView& view)
    : state_(state), store_(store), view_(view) {
    state_.learning = this;
}

Learning::~Learning() {
    if (state_.learning == this) {
        lessonLeft();
        state_.learning = nullptr;
    }
}

void Learning::start() {
    available_ = store_.update(
        [this](const std::optional<std::string>& text) -> std::optional<RecordFileChange> {
            if (!text) {
                return std::nullopt;
            }
            if (std::optional<LearningRecord> read = parseRecord(*text)) {
                record_ = std::move(*read);
                return std::nullopt;
            }
            return RecordFileChange{recordText(LearningRecord{}), true};
        });
    if (!available_) {
        record_ = {};
    }
}

std::optional<ContinueOffer> Learning::continueOffer() {
    std::optional<LastLesson> last = lastLesson(record_);
    if (!last) {
        return std::nullopt;
    }
    const CatalogRecord& catalog = *last->catalog;
    const bool fromAddress = isAddress(catalog.source);
    if (!fromAddress && (catalog.source.empty() || !store_.fileExists(catalog.source))) {
        return std::nullopt;
    }
    return ContinueOffer{catalog.source, fromAddress, catalog.title, last->lesson->value,
                         last->lesson->path};
}

void Learning::catalogComing(std::string source, bool fromAddress) {
    comingSource_ = std::move(source);
    comingFromAddress_ = fromAddress;
}

void Learning::catalogOpened(std::string digest, std::string title) {
    playing_.reset();
    open_ = OpenCatalog{std::move(digest), std::move(comingSource_), std::move(title),
                        comingFromAddress_};
    comingSource_.clear();
    if (!available_) {
        return;
    }
    CatalogRecord* catalog = openCatalogRecord();
    catalog->lastOpened = store_.now();
    catalog->source = open_->source;
    catalog->title = open_->title;
    write();
}

double Learning::lessonPlayed(int item, std::int32_t value, std::vector<std::string> path) {
    playing_ = Playing{item, value, std::move(path)};
    if (!available_ || !open_) {
        return 0;
    }
    const std::int64_t now = store_.now();
    LessonRecord* lesson = playingRecord();
    if (lesson == nullptr) {
        CatalogRecord* catalog = openCatalogRecord();
        catalog->lessons.push_back(LessonRecord{playing_->value, playing_->path, now, now});
        lesson = &catalog->lessons.back();
    }
    lesson->lastPlayed = now;
    write();
    lesson = playingRecord();
    return lesson == nullptr ? 0 : resumePosition(*lesson);
}

bool Learning::videoReported(const VideoState& video) {
    LessonRecord* lesson = available_ ? playingRecord() : nullptr;
    if (lesson == nullptr) {
        return false;
    }
    lesson->position = video.position;
    if (video.duration > 0) {
        lesson->duration = video.duration;
    }
    const std::int64_t now = store_.now();
    lesson->lastPlayed = now;
    if (!lesson->finished && watchedToEnd(video.position, lesson->duration, video.ended)) {
        lesson->finished = true;
        write();
        return true;
    }
    if (video.playing && now - lastWrite_ >= kPositionWriteInterval) {
        write();
    }
    return false;
}

void Learning::lessonLeft() {
    if (playing_ && available_ && playingRecord() != nullptr) {
        write();
    }
    playing_.reset();
}

void Learning::clear() {
    playing_.reset();
    if (!available_) {
        return;
    }
    record_ = LearningRecord{};
    record_.clearedAt = store_.now();
    write();
}

LessonMark Learning::markOf(const CatalogTree& tree, int item) const {
    if (marks_.empty() || item < 0 || tree.itemHasChildren(item)) {
        return LessonMark::None;
    }
    auto [first, last] = marks_.equal_range(tree.itemValue(item));
    if (first == last) {
        return LessonMark::None;
    }
    const std::vector<std::string> path = itemPath(tree, item);
    const CatalogRecord* catalog = nullptr;
    for (const CatalogRecord& c : record_.catalogs) {
        if (c.digest == open_->digest) {
            catalog = &c;
        }
    }
    if (catalog == nullptr) {
        return LessonMark::None;
    }
    for (auto k = first; k != last; ++k) {
        const LessonRecord& lesson = catalog->lessons[k->second];
        if (lesson.path == path) {
            return lesson.finished ? LessonMark::Finished : LessonMark::Played;
        }
    }
    return LessonMark::None;
}

// Merges what is in memory with what other viewers wrote meanwhile, under
// the file's lock, and keeps the merged record.
void Learning::write() {
    lastWrite_ = store_.now();
    LearningRecord merged;
    available_ = store_.update(
        [this, &merged](const std::optional<std::string>& text) -> std::optional<RecordFileChange> {
            std::optional<LearningRecord> onFile = text ? parseRecord(*text) : std::nullopt;
            merged = mergeRecords(onFile.value_or(LearningRecord{}), record_);
            return RecordFileChange{boundedRecordText(merged), text && !onFile};
        });
    if (available_) {
        record_ = std::move(merged);
    }
    indexMarks();
}

CatalogRecord* Learning::openCatalogRecord() {
    for (CatalogRecord& catalog : record_.catalogs) {
        if (catalog.digest == open_->digest) {
            return &catalog;
        }
    }
    record_.catalogs.push_back(
        CatalogRecord{open_->digest, open_->source, open_->title, store_.now(), {}});
    return &record_.catalogs.back();
}

LessonRecord* Learning::playingRecord() {
    if (!open_ || !playing_) {
        return nullptr;
    }
    for (CatalogRecord& catalog : record_.catalogs) {
        if (catalog.digest != open_->digest) {
            continue;
        }
        for (LessonRecord& lesson : catalog.lessons) {
            if (sameLesson(lesson, playing_->value, playing_->path)) {
                return &lesson;
            }
        }
    }
    return nullptr;
}

void Learning::indexMarks() {
    marks_.clear();
    if (!open_) {
        return;
    }
    for (const CatalogRecord& catalog : record_.catalogs) {
        if (catalog.digest == open_->digest) {
            for (std::size_t k = 0; k < catalog.lessons.size(); ++k) {
                marks_.emplace(catalog.lessons[k].value, k);
            }
        }
    }
}

}  // namespace lantu
