#pragma once

namespace lantu::qt {

// The name, the desktop entry and the icon the desktop knows the viewer by,
// so that it matches the window to the installed entry (desktop/).
void identifyApplication();

}  // namespace lantu::qt
