#include "viewer/record_on_disk.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace lantu {

RecordOnDisk::RecordOnDisk() {
    const std::string folder = applicationStateFolder();
    if (!folder.empty()) {
        path_ = folder + "/history.json";
    }
}

RecordOnDisk::RecordOnDisk(std::string path) : path_(std::move(path)) {}

bool RecordOnDisk::update(const RecordFileEdit& edit) {
    std::error_code error = path_.empty()
                                ? std::make_error_code(std::errc::no_such_file_or_directory)
                                : updateStateFile(path_, edit);
    if (error && !told_) {
        told_ = true;
        std::fprintf(stderr,
                     "lantu: the learning record cannot be kept in \"%s\" (%s); the viewer goes "
                     "on without it\n",
                     path_.empty() ? "(no folder for application state)" : path_.c_str(),
                     error.message().c_str());
    }
    return !error;
}

bool RecordOnDisk::fileExists(std::string_view path) {
    return regularFileExists(std::string(path));
}

std::int64_t RecordOnDisk::now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace lantu
