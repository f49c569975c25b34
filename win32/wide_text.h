#pragma once

#include <string>
#include <string_view>

// The ports speak UTF-8, the W functions UTF-16: the one crossing between them.
namespace lantu::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace lantu::win32
