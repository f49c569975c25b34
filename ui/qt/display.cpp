/*
 * Checks the environment before Qt starts: a display counts as available when any of three
 * variables is non-empty, and the browser-engine sandbox is turned off for the super-user only.
 */
#include "ui/qt/display.h"

#include <QByteArray>
#include <QtGlobal>

#include "shell/running_as_root.h"

namespace lantu::qt {

bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void allowBrowserEngineAsRoot() {
    if (runningAsRoot() && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        // A value the user already set for this variable is left alone.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArray("1"));
    }
}

}  // namespace lantu::qt
