#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/bytes.h"

namespace lantu::tool {

// A GBK text as JSON: "text" in UTF-8 when it converts there and back
// unchanged, else "textHex" with its bytes in hex, so that nothing is lost.
void putText(nlohmann::ordered_json& object, std::string_view gbkText);
void writeTextField(std::string& out, std::string_view gbkText);

// The text of a JSON item from "text" or "textHex" (empty when neither);
// throws ToolError, its message to follow the item's path, when it cannot be a
// catalog text.
Text takeText(const nlohmann::json& object);

}  // namespace lantu::tool
