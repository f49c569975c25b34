#include "tools/lantu-catalog/text_field.h"

#include <optional>

#include "base/text_codec.h"
#include "tools/lantu-catalog/tool_error.h"

namespace lantu::tool {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

std::optional<std::string> asUtf8(std::string_view gbkText) {
    std::optional<std::string> utf8 = gbkToUtf8(gbkText);
    if (utf8 && utf8ToGbk(*utf8) == std::optional<Text>(Text(gbkText))) {
        return utf8;
    }
    return std::nullopt;
}

std::string toHex(std::string_view bytes) {
    std::string hex;
    for (unsigned char b : bytes) {
        hex += kHexDigits[b >> 4];
        hex += kHexDigits[b & 0xF];
    }
    return hex;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

Text fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) {
        throw ToolError(".textHex: an odd number of hex digits");
    }
    Text bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = hexValue(hex[i]);
        int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0) {
            throw ToolError(".textHex: \"" + hex.substr(i, 2) + "\" is not a hex byte");
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

}  // namespace

void putText(nlohmann::ordered_json& object, std::string_view gbkText) {
    if (std::optional<std::string> utf8 = asUtf8(gbkText)) {
        object["text"] = *utf8;
    } else {
        object["textHex"] = toHex(gbkText);
    }
}

void writeTextField(std::string& out, std::string_view gbkText) {
    if (std::optional<std::string> utf8 = asUtf8(gbkText)) {
        out += "\"text\": " + nlohmann::json(*utf8).dump();
    } else {
        out += "\"textHex\": \"" + toHex(gbkText) + "\"";
    }
}

Text textFromUtf8(const std::string& utf8) {
    std::optional<Text> text = utf8ToGbk(utf8);
    if (!text) {
        throw ToolError(
            ".text: holds characters that GBK cannot represent (\"textHex\" takes raw bytes)");
    }
    if (text->find('\0') != Text::npos) {
        throw ToolError(".text: a catalog text cannot hold a zero byte");
    }
    return *text;
}

Text textFromHex(const std::string& hex) {
    Text text = fromHex(hex);
    if (text.find('\0') != Text::npos) {
        throw ToolError(".textHex: a catalog text cannot hold a zero byte");
    }
    return text;
}

}  // namespace lantu::tool
