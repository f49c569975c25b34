#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "base/whole_file.h"
#include "platform/linux/descriptor.h"

namespace lantu {
namespace {

// Catalogs run to tens of megabytes, and faulting in a fresh buffer page by
// page costs more than the copy from the page cache; with huge pages it is a
// fault per 2 MiB. Only advice: where the system has none, nothing changes.
void askForHugePages(char* buffer, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(buffer) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(buffer) + size) / page * page;
    if (end > begin) {
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

// Fills `buffer` from the file; a file cut short since its size was taken
// gives what it still held.
std::size_t readInto(int fd, char* buffer, std::size_t size, std::error_code& error) {
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = read(fd, buffer + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = lastSystemError();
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
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before
    // it could be refused; on a regular file the flag changes nothing.
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        return {{}, lastSystemError()};
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        return {{}, lastSystemError()};
    }
    if (S_ISDIR(status.st_mode)) {
        return {{}, std::make_error_code(std::errc::is_a_directory)};
    }
    if (!S_ISREG(status.st_mode)) {
        return {{}, std::make_error_code(std::errc::not_supported)};
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > largest) {
        return {{}, std::make_error_code(std::errc::file_too_large)};
    }
    WholeFile whole;
    try {
        whole.bytes.resize_and_overwrite(static_cast<std::size_t>(size),
                                         [&](char* buffer, std::size_t n) {
                                             askForHugePages(buffer, n);
                                             return readInto(file.get(), buffer, n, whole.error);
                                         });
    } catch (const std::bad_alloc&) {
        return {{}, std::make_error_code(std::errc::not_enough_memory)};
    }
    return whole;
}

std::error_code writeWholeFile(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return lastSystemError();
    }
    std::error_code error;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) {
            error = lastSystemError();
        }
        done += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    // A full disk may show itself only when the file is closed.
    if (close(fd) != 0 && !error) {
        error = lastSystemError();
    }
    return error;
}

}  // namespace lantu
