#pragma once

#include "qt/qt_viewer.h"

namespace lantu::qt {

// Binds the events of catalog loading, the search page, the catalog tree and
// the recommendation prompt to their handlers.
void connectLessonHandlers(QtViewer& qt);

}  // namespace lantu::qt
