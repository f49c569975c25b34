#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "base/state_file.h"
#include "base/utf16.h"

namespace lantu {
namespace {

std::error_code lastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

// The system's own separators: the shell's folder maker takes no others.
std::wstring widePath(const std::string& path) {
    std::wstring wide = toUtf16(path, kUtf8CodePage).value_or(std::wstring());
    for (wchar_t& c : wide) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return wide;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

std::error_code makeFolders(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L'\\');
    if (separator == std::wstring::npos) {
        return {};
    }
    const int result = SHCreateDirectoryExW(nullptr, path.substr(0, separator).c_str(), nullptr);
    if (result != ERROR_SUCCESS && result != ERROR_ALREADY_EXISTS && result != ERROR_FILE_EXISTS) {
        return {result, std::system_category()};
    }
    return {};
}

std::error_code writeAll(HANDLE file, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        DWORD written = 0;
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) {
            return lastError();
        }
        done += written;
    }
    return {};
}

// The new text in a temporary file of the same folder, flushed to the disk,
// then renamed over the old file with the rename itself written through.
std::error_code replaceWhole(const std::wstring& path, std::string_view text) {
    const std::wstring temporary = path + L".tmp." + std::to_wstring(GetCurrentProcessId());
    {
        Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE) {
            return lastError();
        }
        std::error_code error = writeAll(file.get(), text);
        if (!error && !FlushFileBuffers(file.get())) {
            error = lastError();
        }
        if (error) {
            DeleteFileW(temporary.c_str());
            return error;
        }
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        std::error_code error = lastError();
        DeleteFileW(temporary.c_str());
        return error;
    }
    return {};
}

}  // namespace

std::string applicationStateFolder() {
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (local == nullptr || local[0] == L'\0') {
        return {};
    }
    return narrow(local) + "\\lantu";
}

std::error_code updateStateFile(const std::string& path, const StateFileEdit& edit) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    if (std::error_code error = makeFolders(wide)) {
        return error;
    }
    Handle lock(CreateFileW((wide + L".lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (lock.get() == INVALID_HANDLE_VALUE) {
        return lastError();
    }
    OVERLAPPED whole{};
    if (!LockFileEx(lock.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
        return lastError();
    }
    const std::optional<StateFileChange> change = edit(readStateFile(path));
    std::error_code error;
    if (change && change->keepOldAside &&
        !MoveFileExW(wide.c_str(), (wide + L".bad").c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) &&
        GetLastError() != ERROR_FILE_NOT_FOUND) {
        error = lastError();
    }
    if (change && !error) {
        error = replaceWhole(wide, change->text);
    }
    UnlockFileEx(lock.get(), 0, 1, 0, &whole);
    return error;
}

bool regularFileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace lantu
