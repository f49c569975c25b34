#include "tools/lantu-catalog/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/lantu-catalog/tool_error.h"

namespace lantu::tool {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw ToolError("cannot " + what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

Bytes readFile(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        fail("read", path);
    }
    Bytes bytes;
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        bytes.append(chunk, got);
    }
    if (std::ferror(file.get())) {
        fail("read", path);
    }
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        fail("write", path);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fflush(file.get()) != 0) {
        fail("write", path);
    }
}

}  // namespace lantu::tool
