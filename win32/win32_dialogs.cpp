#include "win32/win32_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "base/utf16.h"

namespace lantu::win32 {
namespace {

// The longest path the dialog hands back, with its terminating zero.
constexpr std::size_t kPathCapacity = 32768;

UINT iconStyle(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
        case MessageIcon::Error:
            return MB_ICONERROR;
        case MessageIcon::None:
            break;
    }
    return 0;
}

// "澜途视频(*.lt)|*.lt": names and patterns separated by "|" become the
// dialog's list of zero-terminated strings, ended by an empty one.
std::wstring dialogFilter(std::string_view filter) {
    std::wstring list = widen(filter);
    std::replace(list.begin(), list.end(), L'|', L'\0');
    list.push_back(L'\0');
    return list;
}

}  // namespace

void Win32Dialogs::message(std::string_view text, std::string_view title, MessageIcon icon) {
    MessageBoxW(view_.handle(), widen(text).c_str(), widen(title).c_str(),
                MB_OK | MB_APPLMODAL | iconStyle(icon));
}

std::optional<std::string> Win32Dialogs::openCatalogFile(std::string_view initialPath) {
    const std::wstring filter = dialogFilter(kOpenDialogFilter);
    std::vector<wchar_t> path(kPathCapacity, L'\0');
    const std::wstring initial = widen(initialPath);
    std::copy_n(initial.begin(), std::min(initial.size(), kPathCapacity - 1), path.begin());

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = view_.handle();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (!GetOpenFileNameW(&dialog)) {
        return std::nullopt;
    }
    return narrow(path.data());
}

}  // namespace lantu::win32
