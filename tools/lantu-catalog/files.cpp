#include "tools/lantu-catalog/files.h"

#include <system_error>
#include <utility>

#include "base/whole_file.h"
#include "tools/lantu-catalog/tool_error.h"

namespace lantu::tool {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, std::error_code reason) {
    throw ToolError("cannot " + what + " " + path + ": " + reason.message());
}

}  // namespace

Bytes readFile(const std::string& path) {
    WholeFile file = readWholeFile(path);
    if (file.error) {
        fail("read", path, file.error);
    }
    return std::move(file.bytes);
}

void writeFile(const std::string& path, std::string_view bytes) {
    if (std::error_code error = writeWholeFile(path, bytes)) {
        fail("write", path, error);
    }
}

}  // namespace lantu::tool
