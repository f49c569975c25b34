#include "base/text_codec.h"
#include "base/utf16.h"

namespace lantu {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;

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
        } else if (auto pair = toUtf16(gbk.substr(i, 2), kGbkCodePage); pair && pair->size() == 1) {
            out += *pair;
            i += 2;
        } else if (auto single = toUtf16(gbk.substr(i, 1), kGbkCodePage)) {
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
    const auto wide = toUtf16(utf8, kUtf8CodePage);
    return wide ? fromUtf16(*wide, kGbkCodePage) : std::nullopt;
}

std::optional<std::string> gbkToUtf8(std::string_view gbk) {
    const auto wide = toUtf16(gbk, kGbkCodePage);
    return wide ? fromUtf16(*wide, kUtf8CodePage) : std::nullopt;
}

std::string gbkToUtf8Lossy(std::string_view gbk) {
    if (auto strict = gbkToUtf8(gbk)) {
        return *strict;
    }
    return fromUtf16(gbkToWideLossy(gbk), kUtf8CodePage).value_or(std::string());
}

Text gbk(std::string_view utf8) {
    return utf8ToGbk(utf8).value_or(Text());
}

}  // namespace lantu
