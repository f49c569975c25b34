#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace lantu {

// Strict conversions: nullopt when any byte sequence is invalid in the source
// encoding or a character has no place in the target one.
std::optional<Text> utf8ToGbk(std::string_view utf8);
std::optional<std::string> gbkToUtf8(std::string_view gbk);

// For showing catalog and server texts: invalid sequences become U+FFFD.
std::string gbkToUtf8Lossy(std::string_view gbk);

// A text of this system's own (written as UTF-8 in the source) in GBK.
Text gbk(std::string_view utf8);

}  // namespace lantu
