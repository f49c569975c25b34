#include "qt/application_setup.h"

#include <QCoreApplication>

#include "qt/display.h"
#include "qt/look.h"

namespace lantu::qt {

ToolkitSetup::ToolkitSetup(char* programName) : arguments_(programName) {
    allowBrowserEngineAsRoot();
    // A window made before it shows (the prompt, in the start-up's pause)
    // would otherwise give each control of its parent a native window of its
    // own, and the main window would make them all as it shows, one round
    // trip to the X server after another.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
}

void ToolkitSetup::applicationCreated() {
    composition_.chooseOnceTheApplicationExists();
    applyViewerFont();
}

}  // namespace lantu::qt
