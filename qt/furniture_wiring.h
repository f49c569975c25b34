#pragma once

#include "qt/qt_viewer.h"

namespace lantu::qt {

// Binds the window's furniture to its handlers: the panel toggles and tabs,
// the badge following the main window, the path box colour, the ticker and
// the contact pictures.
void connectFurniture(QtViewer& qt);

}  // namespace lantu::qt
