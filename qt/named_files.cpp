#include "qt/named_files.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringList>
#include <QTimer>

namespace lantu::qt {

namespace {

Q_LOGGING_CATEGORY(openingLog, "lantu.opening", QtWarningMsg)

// A drop names files by their full paths; a command line may name them relative
// to the working folder.
QStringList fullPaths(const std::vector<std::string>& files) {
    QStringList paths;
    for (const std::string& file : files) {
        paths.append(QFileInfo(QFile::decodeName(file.c_str())).absoluteFilePath());
    }
    return paths;
}

}  // namespace

void openNamedFilesAsDropped(QtViewer& qt, const std::vector<std::string>& files) {
    if (files.empty()) {
        return;
    }
    const QStringList paths = fullPaths(files);
    QTimer::singleShot(0, &qt.view(), [&qt, paths] {
        emit qt.view().filesDropped(paths);
        qCInfo(openingLog, "%s opened as dropped; the catalog tree holds %d items",
               qUtf8Printable(paths.join(QStringLiteral(", "))),
               qt.viewer().catalogTree.itemCount());
    });
}

}  // namespace lantu::qt
