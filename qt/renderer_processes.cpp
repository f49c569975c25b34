#include "qt/renderer_processes.h"

#include <QByteArray>
#include <QtGlobal>

namespace lantu::qt {

void shareOneRendererProcess() {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains("--renderer-process-limit")) {
        return;
    }
    if (!flags.isEmpty()) {
        flags.append(' ');
    }
    flags.append("--renderer-process-limit=1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

}  // namespace lantu::qt
