#pragma once

#include <string>
#include <vector>

#include "qt/qt_viewer.h"

namespace lantu::qt {

// Once the event loop runs, hands the files named on the command line to the
// window as one drop: a catalog file loads, anything else gets the refusal a
// drop gets. With logging rule "lantu.opening.info=true" it tells what the
// catalog tree holds afterwards.
void openNamedFilesAsDropped(QtViewer& qt, const std::vector<std::string>& files);

}  // namespace lantu::qt
