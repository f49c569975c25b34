#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/catalog_tree.h"
#include "viewer/learning_ports.h"
#include "viewer/learning_record.h"
#include "viewer/shared_state.h"

namespace lantu {

// The lesson the recommendation prompt offers to continue.
struct ContinueOffer {
    std::string source;  // a catalog file's path or an address
    bool fromAddress;
    std::string catalogTitle;
    std::int32_t value;
    std::vector<std::string> path;
};

// The learning record while the viewer runs: the record as last read or
// written, the catalog open in 树型框1 and the lesson whose page shows. Every
// change goes to the file at once, merged under its lock with what other
// viewers wrote; a place that cannot be written leaves the viewer without a
// record from then on. While it exists it is the shared state's `learning`.
class Learning {
public:
    Learning(SharedState& state, RecordStore& store, LearningView& view);
    ~Learning();
    Learning(const Learning&) = delete;
    Learning& operator=(const Learning&) = delete;

    // Reads the record; a bad file is kept aside and a new record begun.
    void start();
    bool available() const { return available_; }
    const LearningRecord& record() const { return record_; }
    LearningView& view() { return view_; }

    // The last lesson played, where its catalog can still be had.
    std::optional<ContinueOffer> continueOffer();

    // A catalog is being read from `source` (a path or an address); once
    // decoded, it is known by `digest` and its first item's text.
    void catalogComing(std::string source, bool fromAddress);
    void catalogOpened(std::string digest, std::string title);
    // A lesson page has been written for this lesson of the open catalog;
    // gives where its video should start.
    // `item` is its index in 树型框1.
    double lessonPlayed(int item, std::int32_t value, std::vector<std::string> path);
    // Whether the video's report changed the lesson's mark.
    bool videoReported(const VideoState& state);
    // Another page replaces the lesson's, or the viewer ends: its last
    // position is written.
    void lessonLeft();
    void clear();

    LessonMark markOf(const CatalogTree& tree, int item) const;
    // The item of 树型框1 whose lesson page shows; -1 for none.
    int playingItem() const { return playing_ ? playing_->item : -1; }

private:
    struct OpenCatalog {
        std::string digest, source, title;
        bool fromAddress = false;
    };
    struct Playing {
        int item;
        std::int32_t value;
        std::vector<std::string> path;
    };

    void write();
    CatalogRecord* openCatalogRecord();
    LessonRecord* playingRecord();
    void indexMarks();

    SharedState& state_;
    RecordStore& store_;
    LearningView& view_;
    bool available_ = true;
    LearningRecord record_;
    std::optional<OpenCatalog> open_;
    std::string comingSource_;
    bool comingFromAddress_ = false;
    std::optional<Playing> playing_;
    std::int64_t lastWrite_ = 0;
    // The open catalog's lessons by value: where each is in its record.
    std::unordered_multimap<std::int32_t, std::size_t> marks_;
};

// The item texts from the top level of `tree` down to `item`, UTF-8.
std::vector<std::string> itemPath(const CatalogTree& tree, int item);

}  // namespace lantu
