#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "viewer/learning_ports.h"

// The learning record's ports in memory: the file as a text, a clock that
// moves a second at each reading, and what the view was asked to show.
namespace lantu::testing {

class FakeRecordStore : public RecordStore {
public:
    std::optional<std::string> file;
    std::optional<std::string> keptAside;
    std::set<std::string, std::less<>> existingFiles;
    bool writable = true;
    int writes = 0;
    std::int64_t clock = 1'800'000'000'000;

    bool update(const RecordFileEdit& edit) override {
        if (!writable) {
            return false;
        }
        std::optional<RecordFileChange> change = edit(file);
        if (change) {
            if (change->keepOldAside) {
                keptAside = std::exchange(file, std::nullopt);
            }
            file = change->text;
            ++writes;
        }
        return true;
    }
    bool fileExists(std::string_view path) override { return existingFiles.contains(path); }
    std::int64_t now() override { return clock += 1000; }
};

class FakeLearningView : public LearningView {
public:
    std::vector<double> followed;  // each lesson page's start
    std::vector<std::pair<Control, int>> marksChanged;
    std::optional<std::string> offered;

    void followVideo(double startAt) override { followed.push_back(startAt); }
    void markChanged(Control tree, int item) override { marksChanged.emplace_back(tree, item); }
    void offerToContinue(std::string_view line) override { offered = std::string(line); }
    void withdrawContinueOffer() override { offered.reset(); }
};

}  // namespace lantu::testing
