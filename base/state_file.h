#pragma once

#include <functional>
#include <optional>
#include <string>
#include <system_error>

// A small file of application state that several processes of the program
// may change at once. Paths are UTF-8.
namespace lantu {

// Where this user's application state is kept: $XDG_STATE_HOME/lantu (by
// default ~/.local/state/lantu), or %LOCALAPPDATA%\lantu on Windows. Empty
// when the environment names no such place.
std::string applicationStateFolder();

// What an edit of a state file asks to be written in its place.
struct StateFileChange {
    std::string text;
    bool keepOldAside = false;  // the file read was bad: keep it beside as NAME.bad
};
// Given the file's text (nullopt when there is none; an unreadable file reads
// as an empty text), what to write instead; nullopt leaves the file as it is.
using StateFileEdit =
    std::function<std::optional<StateFileChange>(const std::optional<std::string>&)>;

// The text of the state file at `path` as an edit is given it: nullopt when
// there is none; an unreadable file, or one too large to be ours, reads as an
// empty text.
std::optional<std::string> readStateFile(const std::string& path);

// Under a lock on NAME.lock held against every other process (its folder
// made first): reads the file, runs `edit` on it and puts its answer in place
// of the file whole or not at all (a temporary file, flushed, renamed over the
// old). The reason the system gave when the folder, the lock or the file could
// not be made or written, or no error.
std::error_code updateStateFile(const std::string& path, const StateFileEdit& edit);

// Whether `path` names a regular file that exists.
bool regularFileExists(const std::string& path);

}  // namespace lantu
