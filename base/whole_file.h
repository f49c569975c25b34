#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "base/bytes.h"

namespace lantu {

// A file's bytes, or the reason the system gave for not reading them.
struct WholeFile {
    Bytes bytes;
    std::error_code error;
};

// Reads the regular file at `path` (UTF-8) in one go into a buffer of its size. A file larger than
// `largest` bytes is refused with std::errc::file_too_large before anything is allocated.
WholeFile readWholeFile(const std::string& path, std::uintmax_t largest = UINTMAX_MAX);

// Replaces the file at `path` (UTF-8), or makes it, with `bytes`; the reason
// the system gave when it could not, or no error.
std::error_code writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace lantu
