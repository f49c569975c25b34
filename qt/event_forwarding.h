#pragma once

#include "qt/qt_viewer.h"
#include "viewer/view_events.h"

namespace lantu::qt {

// Reports to `events` every event the design tables list for the controls,
// the timers' ticks, the main window's own events, the drops, the prompt's
// buttons and the announcement list's arrival.
void forwardEvents(QtViewer& qt, ViewEvents& events);

}  // namespace lantu::qt
