#pragma once

#include <string>
#include <vector>

#include "qt/qt_viewer.h"

namespace lantu::qt {

// With logging rule "lantu.opening.info=true", tells which files the command
// line named and what the catalog tree holds once start-up has opened them.
void logNamedFilesOpened(QtViewer& qt, const std::vector<std::string>& files);

}  // namespace lantu::qt
