#pragma once

#include <string>

#include "viewer/learning_ports.h"

namespace lantu {

// The learning record's file in the platform's place for application state:
// history.json in applicationStateFolder().
class RecordOnDisk : public RecordStore {
public:
    RecordOnDisk();
    explicit RecordOnDisk(std::string path);

    const std::string& path() const { return path_; }
    // A place that cannot be written is told once on standard error.
    bool update(const RecordFileEdit& edit) override;
    bool fileExists(std::string_view path) override;
    std::int64_t now() override;

private:
    std::string path_;
    bool told_ = false;
};

}  // namespace lantu
