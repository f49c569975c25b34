#pragma once

namespace lantu::qt {

// Whether there is a display to show windows on: an X or Wayland display, or
// a Qt platform chosen explicitly.
bool displayAvailable();

// While it lives, a display that cannot be opened ends the program with a
// plain message and exit code 1, instead of the toolkit's abort.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

// The browser engine refuses its sandbox to the super-user; as root it runs without.
void allowBrowserEngineAsRoot();

}  // namespace lantu::qt
