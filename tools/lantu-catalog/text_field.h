#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/bytes.h"

namespace lantu::tool {

// A GBK text as JSON: "text" in UTF-8 when it converts there and back
// unchanged, else "textHex" with its bytes in hex, so that nothing is lost.
void putText(nlohmann::ordered_json& object, std::string_view gbkText);
void writeTextField(std::string& out, std::string_view gbkText);

// A catalog text from a JSON "text" or "textHex"; throws ToolError, its
// message to follow the item's path, when it cannot be one.
Text textFromUtf8(const std::string& utf8);
Text textFromHex(const std::string& hex);

}  // namespace lantu::tool
