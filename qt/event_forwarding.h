#pragma once

#include <QObject>

#include "qt/qt_viewer.h"
#include "viewer/view_events.h"

namespace lantu::qt {

// Reports to `events` every event the design tables list for the controls,
// the timers' ticks, the main window's own events, the drops, the key
// table's shortcuts, the pages loaded, the player's full screen, the prompt's
// buttons and the announcement list's arrival. The reports that come through
// connections and filters end with `context`.
void forwardEvents(QtViewer& qt, ViewEvents& events, QObject& context);

}  // namespace lantu::qt
