#pragma once

namespace lantu::qt {

// Whether there is a display to show windows on: an X or Wayland display, or
// a Qt platform chosen explicitly.
bool displayAvailable();

// The browser engine refuses its sandbox to the super-user; as root it runs without.
void allowBrowserEngineAsRoot();

}  // namespace lantu::qt
