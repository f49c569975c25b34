#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>
#include <string>

#include "base/utf16.h"
#include "base/whole_file.h"

namespace lantu {
namespace {

// One _read or _write moves at most an int's worth of bytes.
constexpr std::size_t kLargestRead = 1u << 30;

// The path is UTF-8 on every platform; the system's narrow code page cannot
// name every file (a Chinese folder under a Western code page). A path that
// is no UTF-8 names no file.
std::wstring widePath(const std::string& path) {
    return toUtf16(path, kUtf8CodePage).value_or(std::wstring());
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            _close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Fills `buffer` from the file; a file cut short since its size was taken
// gives what it still held.
std::size_t readInto(int fd, char* buffer, std::size_t size, std::error_code& error) {
    std::size_t got = 0;
    while (got < size) {
        int n = _read(fd, buffer + got, static_cast<unsigned>(std::min(size - got, kLargestRead)));
        if (n < 0) {
            error = lastError();
            return 0;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace

WholeFile readWholeFile(const std::string& path, std::uintmax_t largest) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) {
        return {{}, std::make_error_code(std::errc::no_such_file_or_directory)};
    }
    Descriptor file(_wopen(wide.c_str(), _O_RDONLY | _O_BINARY));
    if (file.get() < 0) {
        return {{}, lastError()};
    }
    struct _stat64 status {};
    if (_fstat64(file.get(), &status) != 0) {
        return {{}, lastError()};
    }
    if ((status.st_mode & _S_IFMT) == _S_IFDIR) {
        return {{}, std::make_error_code(std::errc::is_a_directory)};
    }
    if ((status.st_mode & _S_IFMT) != _S_IFREG) {
        return {{}, std::make_error_code(std::errc::not_supported)};
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > largest || size > std::numeric_limits<std::size_t>::max()) {
        return {{}, std::make_error_code(std::errc::file_too_large)};
    }
    WholeFile whole;
    try {
        whole.bytes.resize_and_overwrite(static_cast<std::size_t>(size),
                                         [&](char* buffer, std::size_t n) {
                                             return readInto(file.get(), buffer, n, whole.error);
                                         });
    } catch (const std::bad_alloc&) {
        return {{}, std::make_error_code(std::errc::not_enough_memory)};
    }
    return whole;
}

std::error_code writeWholeFile(const std::string& path, std::string_view bytes) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    const int fd =
        _wopen(wide.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return lastError();
    }
    std::error_code error;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        const int n = _write(fd, bytes.data() + done,
                             static_cast<unsigned>(std::min(bytes.size() - done, kLargestRead)));
        if (n < 0) {
            error = lastError();
        }
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    // A full disk may show itself only when the file is closed.
    if (_close(fd) != 0 && !error) {
        error = lastError();
    }
    return error;
}

}  // namespace lantu
