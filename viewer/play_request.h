#pragma once

#include "viewer/viewer.h"

namespace lantu {

// The double-click of 树型框1: plays what is selected there, a chapter page for
// a chapter, a lesson page for a lesson, the offline page without a connection.
void playSelectedItem(Viewer& v);

}  // namespace lantu
