#include "win32/document_mode.h"

#include <string>

namespace lantu::win32 {
namespace {

// The program's own file name, "lantu.exe", as Windows looks it up.
std::wstring programFileName() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size()) {
        path.resize(path.size() * 2);
    }
    path.resize(length);
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

}  // namespace

// The system keeps no settings of ours; this value is no setting but how
// Windows is told which mode the control gives. It is written only where it
// is missing or names another mode: a start changes nothing that is right
// already. Without the program's file name there is no value to write: an empty name
// would be the key's default value, which Windows reads for no program.
void askForCurrentDocumentMode() {
    const std::wstring program = programFileName();
    if (program.empty()) {
        return;
    }
    DWORD mode = 0;
    DWORD size = sizeof mode;
    if (RegGetValueW(HKEY_CURRENT_USER, kBrowserEmulationKey, program.c_str(), RRF_RT_REG_DWORD,
                     nullptr, &mode, &size) == ERROR_SUCCESS &&
        mode == kCurrentDocumentMode) {
        return;
    }
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kBrowserEmulationKey, 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    mode = kCurrentDocumentMode;
    RegSetValueExW(key, program.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&mode),
                   sizeof mode);
    RegCloseKey(key);
}

}  // namespace lantu::win32
