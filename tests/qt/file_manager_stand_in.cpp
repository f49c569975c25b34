#include "tests/qt/file_manager_stand_in.h"

#include <QDesktopServices>

namespace lantu::testing {

FileManagerStandIn::FileManagerStandIn() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

FileManagerStandIn::~FileManagerStandIn() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

}  // namespace lantu::testing
