#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace lantu::tool {

// Whole files; failures throw ToolError naming the file and the reason.
Bytes readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace lantu::tool
