#include "base/state_file.h"

#include "base/whole_file.h"

namespace lantu {
namespace {

// A state file is small; anything larger is no file of ours and reads as bad.
constexpr std::uintmax_t kLargestStateFile = 64 * 1024 * 1024;

}  // namespace

std::optional<std::string> readStateFile(const std::string& path) {
    WholeFile file = readWholeFile(path, kLargestStateFile);
    if (file.error == std::errc::no_such_file_or_directory) {
        return std::nullopt;
    }
    return file.error ? std::string() : std::move(file.bytes);
}

}  // namespace lantu
