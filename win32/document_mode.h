#pragma once

#include <windows.h>

// The document mode the system's browser control gives our pages. Without a
// word from the program it gives the oldest one, which has no HTML5 video, so
// the lessons would not play.
namespace lantu::win32 {

// Where Windows looks, per user, for the mode a program's browser controls get,
// under the program's own file name; the uninstaller removes our value.
inline constexpr wchar_t kBrowserEmulationKey[] =
    L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";
// The current mode, whatever a page's doctype says.
inline constexpr DWORD kCurrentDocumentMode = 11001;

// Asks for the current mode for this program, for the current user (no
// administrator rights needed). Takes effect for controls made afterwards.
void askForCurrentDocumentMode();

}  // namespace lantu::win32
