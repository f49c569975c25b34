#include "qt/named_files.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>

#include "viewer/command_line.h"

namespace lantu::qt {

namespace {

Q_LOGGING_CATEGORY(openingLog, "lantu.opening", QtWarningMsg)

}  // namespace

void openNamedFilesAsDropped(QtViewer& qt, const std::vector<std::string>& files) {
    if (files.empty()) {
        return;
    }
    QTimer::singleShot(0, &qt.view(), [&qt, paths = fullPaths(files)] {
        qt.dispatch().filesDropped(paths);
        QStringList names;
        for (const std::string& path : paths) {
            names << QString::fromStdString(path);
        }
        qCInfo(openingLog, "%s opened as dropped; the catalog tree holds %d items",
               qUtf8Printable(names.join(QStringLiteral(", "))),
               qt.viewer().catalogTree.itemCount());
    });
}

}  // namespace lantu::qt
