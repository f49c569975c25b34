#pragma once

#include "viewer/viewer.h"

namespace lantu {

// Opens the start page while the window is still hidden, shows the window,
// then opens the download area and creates the prompt and the badge.
void runStartUpSequence(Viewer& viewer);

}  // namespace lantu
