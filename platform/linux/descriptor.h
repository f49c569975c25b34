#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace lantu {

// The reason the last failed system call gave.
inline std::error_code lastSystemError() {
    return {errno, std::generic_category()};
}

// An open file descriptor, closed when it goes; a failed open (-1) is held too,
// so a caller checks get() once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace lantu
