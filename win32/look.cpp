#include "win32/look.h"

#include <windows.h>

#include <uxtheme.h>

namespace lantu::win32 {

void applyFlatLook() {
    SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS | STAP_ALLOW_WEBCONTENT);
}

}  // namespace lantu::win32
