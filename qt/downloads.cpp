#include "qt/downloads.h"

#include <algorithm>

#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QTextDocument>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace lantu::qt {
namespace {

constexpr int kStatusHeight = 20;
constexpr int kStatusWidth = 360;
constexpr int kCompletedShownFor = 10000;  // ms; failures stay until the next download

QString sizeText(qint64 bytes) {
    return QLocale::system().formattedDataSize(bytes);
}

}  // namespace

QString uniqueDownloadPath(const QDir& folder, const QString& fileName,
                           const QSet<QString>& taken) {
    QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || name == "." || name == "..") {
        name = QStringLiteral("download");
    }
    const QFileInfo info(name);
    const QString base = info.baseName();
    const QString suffix =
        info.completeSuffix().isEmpty() ? QString() : "." + info.completeSuffix();
    QString path = folder.filePath(name);
    for (int n = 1; QFileInfo::exists(path) || taken.contains(path); ++n) {
        path = folder.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    }
    return path;
}

Downloads::Downloads(QWebEngineProfile* profile, const QString& folder, QWidget* window)
    : QObject(window), folder_(folder), window_(window), status_(new QLabel(window)) {
    status_->setObjectName("下载状态");
    status_->setAccessibleDescription(QStringLiteral("下载状态"));
    status_->setTextFormat(Qt::PlainText);  // a file name comes from the server
    status_->setAutoFillBackground(true);
    status_->setMargin(2);
    status_->hide();
    window_->installEventFilter(this);
    connect(profile, &QWebEngineProfile::downloadRequested, this, &Downloads::start);
}

void Downloads::start(QWebEngineDownloadRequest* download) {
    const quint32 id = download->id();
    if (!transfers_.contains(id)) {
        if (!folder_.mkpath(QStringLiteral("."))) {
            say(QStringLiteral("下载失败：无法使用下载文件夹 %1").arg(folder_.path()), true);
            download->cancel();
            return;
        }
        QSet<QString> taken;
        for (const Transfer& t : std::as_const(transfers_)) {
            taken.insert(t.path);
        }
        transfers_.insert(
            id, {uniqueDownloadPath(folder_, download->downloadFileName(), taken), nullptr});
    }
    Transfer& transfer = transfers_[id];
    transfer.current = download;
    download->setDownloadDirectory(folder_.absolutePath());
    download->setDownloadFileName(QFileInfo(transfer.path).fileName());
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this,
            [this, download] { showProgress(download); });
    connect(download, &QWebEngineDownloadRequest::stateChanged, this,
            [this, download] { showEnd(download); });
    download->accept();
    showProgress(download);
}

bool Downloads::isCurrent(QWebEngineDownloadRequest* download) const {
    const auto t = transfers_.constFind(download->id());
    return t != transfers_.cend() && t->current == download;
}

void Downloads::showProgress(QWebEngineDownloadRequest* download) {
    if (!isCurrent(download)) {
        return;
    }
    const qint64 total = download->totalBytes();
    const qint64 received = download->receivedBytes();
    const QString amount = total > 0 ? QStringLiteral("%1%（%2 / %3）")
                                           .arg(received * 100 / total)
                                           .arg(sizeText(received), sizeText(total))
                                     : sizeText(received);
    say(QStringLiteral("正在下载 %1：%2").arg(download->downloadFileName(), amount), false);
}

void Downloads::showEnd(QWebEngineDownloadRequest* download) {
    if (!isCurrent(download)) {
        return;
    }
    const QString path = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
    switch (download->state()) {
        case QWebEngineDownloadRequest::DownloadCompleted:
            forget(download->id());
            say(QStringLiteral("已下载到 %1，把它拖到窗口里即可打开").arg(path), false);
            QTimer::singleShot(kCompletedShownFor, status_, [this, path] {
                if (status_->text().contains(path)) {
                    status_->hide();
                }
            });
            emit finished(path);
            break;
        case QWebEngineDownloadRequest::DownloadInterrupted:
            fail(download, download->interruptReasonString());
            break;
        case QWebEngineDownloadRequest::DownloadCancelled:
            forget(download->id());
            say(QStringLiteral("下载已取消：%1").arg(download->downloadFileName()), true);
            break;
        default:
            break;
    }
}

// Nothing half-written stays behind.
void Downloads::fail(QWebEngineDownloadRequest* download, const QString& reason) {
    forget(download->id());
    say(QStringLiteral("下载失败：%1（%2）").arg(download->downloadFileName(), reason), true);
    download->cancel();
}

void Downloads::forget(quint32 id) {
    transfers_.remove(id);
}

void Downloads::say(const QString& text, bool failure) {
    status_->setText(text);
    status_->setToolTip(Qt::convertFromPlainText(text));
    status_->setStyleSheet(failure ? QStringLiteral("color: #c00000; background: #fff0f0;")
                                   : QStringLiteral("color: #1d3f60; background: #eef3f8;"));
    placeStatus();
    status_->show();
    status_->raise();
}

void Downloads::placeStatus() {
    const int width = std::min(kStatusWidth, window_->width());
    status_->setGeometry(0, window_->height() - kStatusHeight, width, kStatusHeight);
}

bool Downloads::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        placeStatus();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lantu::qt
