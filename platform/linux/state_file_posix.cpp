#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/state_file.h"
#include "platform/linux/descriptor.h"

namespace lantu {
namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Every missing folder of `folder`, private to the user as state should be.
std::error_code makeFolders(const std::string& folder) {
    for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
        const std::string part = folder.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return lastSystemError();
        }
        if (at == std::string::npos) {
            return {};
        }
    }
}

std::error_code writeAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return lastSystemError();
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// The new text in a temporary file of the same folder, on the disk before it
// takes the old file's name, and the folder's entry on the disk after.
std::error_code replaceWhole(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".tmp." + std::to_string(getpid());
    {
        Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (file.get() < 0) {
            return lastSystemError();
        }
        std::error_code error = writeAll(file.get(), text);
        if (!error && fsync(file.get()) != 0) {
            error = lastSystemError();
        }
        if (error) {
            unlink(temporary.c_str());
            return error;
        }
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        std::error_code error = lastSystemError();
        unlink(temporary.c_str());
        return error;
    }
    Descriptor folder(open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        fsync(folder.get());
    }
    return {};
}

}  // namespace

std::string applicationStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // The base directory specification takes only absolute paths.
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/lantu";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/state/lantu";
    }
    return {};
}

std::error_code updateStateFile(const std::string& path, const StateFileEdit& edit) {
    if (std::error_code error = makeFolders(folderOf(path))) {
        return error;
    }
    const std::string lockPath = path + ".lock";
    Descriptor lock(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0) {
        return lastSystemError();
    }
    while (flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            return lastSystemError();
        }
    }
    const std::optional<StateFileChange> change = edit(readStateFile(path));
    if (!change) {
        return {};
    }
    if (change->keepOldAside) {
        const std::string aside = path + ".bad";
        if (rename(path.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
            return lastSystemError();
        }
    }
    return replaceWhole(path, change->text);
}

bool regularFileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace lantu
