#pragma once

#include "base/bytes.h"
#include "viewer/viewer.h"

namespace lantu {

// The one way into the player 超文本浏览框1: blanks it, lets pending events run
// for a moment, and writes `page` (GBK HTML) into its document.
void writePlayerPage(Viewer& v, Text page);

}  // namespace lantu
