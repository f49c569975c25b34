#pragma once

#include <string>
#include <vector>

namespace lantu::tool {

using Arguments = std::vector<std::string>;

// Each command takes its own arguments (already counted) and returns the exit
// code; failures throw ToolError.
int pack(const Arguments& args);
int unpack(const Arguments& args);
int decode(const Arguments& args);
int encode(const Arguments& args);
int search(const Arguments& args);
int fetch(const Arguments& args);

}  // namespace lantu::tool
