#include <windows.h>

#include <climits>

#include "base/text_codec.h"

namespace lantu {
namespace {

constexpr UINT kGbkCodePage = 936;
constexpr wchar_t kReplacement = 0xFFFD;

// Fails on any sequence that is invalid in `codePage`.
std::optional<std::wstring> toWide(UINT codePage, std::string_view in) {
    if (in.empty()) {
        return std::wstring();
    }
    if (in.size() > INT_MAX) {
        return std::nullopt;
    }
    const int inLength = static_cast<int>(in.size());
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), inLength, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring out(length, L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), inLength, out.data(), length);
    return out;
}

// Fails on any character that has no place in `codePage`: no best-fit
// look-alikes and no default character stand in for it.
std::optional<std::string> fromWide(UINT codePage, std::wstring_view in) {
    if (in.empty()) {
        return std::string();
    }
    if (in.size() > INT_MAX) {
        return std::nullopt;
    }
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultOut = utf8 ? nullptr : &usedDefault;  // UTF-8 takes no default character
    const int inLength = static_cast<int>(in.size());
    const int length = WideCharToMultiByte(codePage, flags, in.data(), inLength, nullptr, 0,
                                           nullptr, usedDefaultOut);
    if (length <= 0 || usedDefault) {
        return std::nullopt;
    }
    std::string out(length, '\0');
    WideCharToMultiByte(codePage, flags, in.data(), inLength, out.data(), length, nullptr,
                        usedDefaultOut);
    if (usedDefault) {
        return std::nullopt;
    }
    return out;
}

// Character by character: a two-byte character where one stands, else one
// byte; a byte that is neither becomes U+FFFD and the scan moves on by one.
std::wstring gbkToWideLossy(std::string_view gbk) {
    std::wstring out;
    out.reserve(gbk.size());
    size_t i = 0;
    while (i < gbk.size()) {
        const auto byte = static_cast<unsigned char>(gbk[i]);
        if (byte < 0x80) {
            out.push_back(static_cast<wchar_t>(byte));
            ++i;
        } else if (auto pair = toWide(kGbkCodePage, gbk.substr(i, 2)); pair && pair->size() == 1) {
            out += *pair;
            i += 2;
        } else if (auto single = toWide(kGbkCodePage, gbk.substr(i, 1))) {
            out += *single;
            ++i;
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::optional<Text> utf8ToGbk(std::string_view utf8) {
    const auto wide = toWide(CP_UTF8, utf8);
    return wide ? fromWide(kGbkCodePage, *wide) : std::nullopt;
}

std::optional<std::string> gbkToUtf8(std::string_view gbk) {
    const auto wide = toWide(kGbkCodePage, gbk);
    return wide ? fromWide(CP_UTF8, *wide) : std::nullopt;
}

std::string gbkToUtf8Lossy(std::string_view gbk) {
    if (auto strict = gbkToUtf8(gbk)) {
        return *strict;
    }
    return fromWide(CP_UTF8, gbkToWideLossy(gbk)).value_or(std::string());
}

Text gbk(std::string_view utf8) {
    return utf8ToGbk(utf8).value_or(Text());
}

}  // namespace lantu
