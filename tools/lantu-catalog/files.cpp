#include "tools/lantu-catalog/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "base/whole_file.h"
#include "tools/lantu-catalog/tool_error.h"

namespace lantu::tool {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(const std::string& what, const std::string& path, std::error_code reason) {
    throw ToolError("cannot " + what + " " + path + ": " + reason.message());
}

std::error_code lastError() {
    return {errno, std::generic_category()};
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
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        fail("write", path, lastError());
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0) {
        fail("write", path, lastError());
    }
}

}  // namespace lantu::tool
