#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "base/text_codec.h"

namespace lantu {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// One conversion with its own descriptor; `lossy` replaces each undecodable
// byte instead of failing the whole conversion.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in,
                                   bool lossy) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out;
    out.resize(in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    bool ok = true;
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) {
            continue;
        }
        if (errno == E2BIG) {
            size_t used = out.size() - dstLeft;
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
        } else if (lossy && dstLeft >= kReplacementUtf8.size()) {
            dst = std::copy(kReplacementUtf8.begin(), kReplacementUtf8.end(), dst);
            dstLeft -= kReplacementUtf8.size();
            ++src;
            --srcLeft;
        } else if (lossy) {
            size_t used = out.size() - dstLeft;
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
        } else {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        return std::nullopt;
    }
    out.resize(out.size() - dstLeft);
    return out;
}

}  // namespace

std::optional<Text> utf8ToGbk(std::string_view utf8) {
    return convert("GBK", "UTF-8", utf8, false);
}

std::optional<std::string> gbkToUtf8(std::string_view gbk) {
    return convert("UTF-8", "GBK", gbk, false);
}

std::string gbkToUtf8Lossy(std::string_view gbk) {
    return convert("UTF-8", "GBK", gbk, true).value_or(std::string());
}

Text gbk(std::string_view utf8) {
    return utf8ToGbk(utf8).value_or(Text());
}

}  // namespace lantu
