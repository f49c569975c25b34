#include "qt/display.h"

#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "base/running_as_root.h"

namespace lantu::qt {

bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

namespace {

QtMessageHandler toolkitHandler = nullptr;

void endWhenTheDisplayFails(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type != QtFatalMsg) {
        toolkitHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "lantu: the display cannot be opened (%s)\n", qPrintable(message));
    std::_Exit(1);
}

}  // namespace

DisplayOpening::DisplayOpening() {
    toolkitHandler = qInstallMessageHandler(endWhenTheDisplayFails);
}

DisplayOpening::~DisplayOpening() {
    qInstallMessageHandler(toolkitHandler);
}

void allowBrowserEngineAsRoot() {
    if (runningAsRoot() && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArray("1"));
    }
}

}  // namespace lantu::qt
