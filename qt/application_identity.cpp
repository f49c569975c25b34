#include "qt/application_identity.h"

#include <QApplication>
#include <QIcon>

namespace lantu::qt {

void identifyApplication() {
    QApplication::setApplicationName(QStringLiteral("lantu"));
    QApplication::setDesktopFileName(QStringLiteral(LANTU_APP_ID));
    QIcon icon;
    for (int size : {48, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/" LANTU_APP_ID ".png").arg(size));
    }
    QApplication::setWindowIcon(icon);
}

}  // namespace lantu::qt
