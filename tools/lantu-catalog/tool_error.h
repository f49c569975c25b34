#pragma once

#include <stdexcept>

namespace lantu::tool {

// A failure to report to the user: its message goes to standard error and the
// tool exits with the code.
struct ToolError : std::runtime_error {
    explicit ToolError(const std::string& message, int exitCode = 1)
        : std::runtime_error(message), exitCode(exitCode) {}
    int exitCode;
};

}  // namespace lantu::tool
