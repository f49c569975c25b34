#include "qt/application_setup.h"

#include "qt/display.h"
#include "qt/look.h"

namespace lantu::qt {

ToolkitSetup::ToolkitSetup(char* programName) : arguments_(programName) {
    allowBrowserEngineAsRoot();
}

void ToolkitSetup::applicationCreated() {
    composition_.chooseOnceTheApplicationExists();
    applyViewerFont();
}

}  // namespace lantu::qt
