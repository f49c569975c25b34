#pragma once

#include "qt/qt_viewer.h"

namespace lantu::qt {

// Binds the events of the windows and controls to their handlers.
void connectHandlers(QtViewer& qt);

}  // namespace lantu::qt
