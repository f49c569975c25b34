#include "qt/named_files.h"

#include <QLoggingCategory>
#include <QStringList>

namespace lantu::qt {

namespace {

Q_LOGGING_CATEGORY(openingLog, "lantu.opening", QtWarningMsg)

}  // namespace

void logNamedFilesOpened(QtViewer& qt, const std::vector<std::string>& files) {
    if (files.empty()) {
        return;
    }
    QStringList names;
    for (const std::string& file : files) {
        names << QString::fromStdString(file);
    }
    qCInfo(openingLog, "%s opened as dropped; the catalog tree holds %d items",
           qUtf8Printable(names.join(QStringLiteral(", "))), qt.viewer().catalogTree.itemCount());
}

}  // namespace lantu::qt
