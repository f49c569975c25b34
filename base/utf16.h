#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows only: its wide-character functions speak UTF-16, the rest of the
// program UTF-8 or GBK. The one crossing between them.
namespace lantu {

inline constexpr unsigned kUtf8CodePage = 65001;
inline constexpr unsigned kGbkCodePage = 936;

// Nothing for a sequence that is invalid in `codePage`.
std::optional<std::wstring> toUtf16(std::string_view text, unsigned codePage);
// Nothing for an invalid sequence, or for a character that has no place in
// `codePage`: no best-fit look-alike and no default character stands in.
std::optional<std::string> fromUtf16(std::wstring_view text, unsigned codePage);

// UTF-8 to and from the windows' texts and the system's paths; what is invalid
// becomes U+FFFD rather than losing the whole text.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace lantu
