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
    return path.substr(path.find_last_of(L"\\/") + 1);
}

}  // namespace

// The system keeps no settings of ours; this value is no setting but how
// Windows is told which mode the control gives, so it is written on every
// start and a failure leaves the control as it was.
void askForCurrentDocumentMode() {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kBrowserEmulationKey, 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    const DWORD mode = kCurrentDocumentMode;
    RegSetValueExW(key, programFileName().c_str(), 0, REG_DWORD,
                   reinterpret_cast<const BYTE*>(&mode), sizeof mode);
    RegCloseKey(key);
}

}  // namespace lantu::win32
