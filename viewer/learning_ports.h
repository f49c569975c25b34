#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/state_file.h"
#include "viewer/control.h"

// The ports of the learning record: the file as the platform keeps it, and
// what a view shows of the record.
namespace lantu {

// An edit of the record file: given its text, what to write in its place.
using RecordFileChange = StateFileChange;
using RecordFileEdit = StateFileEdit;

class RecordStore {
public:
    virtual ~RecordStore() = default;
    // Runs `edit` on the file under a lock held against every other viewer
    // and writes its answer whole or not at all. False when the file's place
    // cannot be written (or locked).
    virtual bool update(const RecordFileEdit& edit) = 0;
    // Whether a catalog file named in the record is still there.
    virtual bool fileExists(std::string_view path) = 0;
    // The wall clock, in milliseconds since 1970.
    virtual std::int64_t now() = 0;
};

enum class LessonMark { None, Played, Finished };

// The state of the lesson page's <video> as a view reads it.
struct VideoState {
    double position = 0;  // seconds
    double duration = 0;  // seconds; 0 while unknown
    bool playing = false;
    bool ended = false;
};

class LearningView {
public:
    virtual ~LearningView() = default;
    // A lesson page has just been written: start its video at `startAt`
    // seconds (0: from its start), then report its state about every second
    // (to ViewEvents::videoReported) for as long as that page shows.
    virtual void followVideo(double startAt) = 0;
    // An item's mark in 树型框1 or 树型框2 changed; `item` -1: every item's.
    virtual void markChanged(Control tree, int item) = 0;
    // The recommendation prompt's line for the lesson to continue, with its
    // two buttons; withdrawn once the record is emptied.
    virtual void offerToContinue(std::string_view line) = 0;
    virtual void withdrawContinueOffer() = 0;
};

}  // namespace lantu
