#include "qt/downloads.h"

#include <algorithm>

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

#include "qt/elided_label.h"

namespace lantu::qt {
namespace {

constexpr int kWidestName = 260;
constexpr int kProgressWidth = 120;

QPushButton* button(const QString& caption, QWidget* parent, QLayout* layout) {
    auto* b = new QPushButton(caption, parent);
    b->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(b);
    return b;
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

Downloads::Downloads(const QString& folder, QWidget* window)
    : QObject(window), folder_(folder), window_(window), status_(new QFrame(window)) {
    status_->setObjectName("下载状态");
    status_->setAccessibleName(QStringLiteral("下载状态"));
    status_->setAutoFillBackground(true);
    auto* line = new QHBoxLayout(status_);
    line->setContentsMargins(4, 1, 4, 1);
    line->setSpacing(6);
    message_ = new QLabel(status_);
    message_->setTextFormat(Qt::PlainText);  // a reason may quote the server
    line->addWidget(message_);
    name_ = new ElidedLabel(kWidestName, status_);
    line->addWidget(name_);
    progress_ = new QProgressBar(status_);
    progress_->setAccessibleName(QStringLiteral("下载进度"));
    progress_->setFixedWidth(kProgressWidth);
    line->addWidget(progress_);
    cancel_ = button(QStringLiteral("取消下载"), status_, line);
    openFolder_ = button(QStringLiteral("打开文件夹"), status_, line);
    load_ = button(QStringLiteral("载入目录"), status_, line);
    status_->hide();

    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (shown_) {
            shown_->cancel();
        }
    });
    connect(openFolder_, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(completedPath_).absolutePath()));
    });
    connect(load_, &QPushButton::clicked, this, [this] {
        status_->hide();
        emit openAsDropped(completedPath_);
    });
    window_->installEventFilter(this);
}

void Downloads::follow(QWebEngineProfile* profile) {
    connect(profile, &QWebEngineProfile::downloadRequested, this, &Downloads::start);
}

void Downloads::start(QWebEngineDownloadRequest* download) {
    const quint32 id = download->id();
    if (!transfers_.contains(id)) {
        if (!folder_.mkpath(QStringLiteral("."))) {
            shown_ = nullptr;
            show(Stage::Failed,
                 QStringLiteral("下载失败：无法使用下载文件夹 %1").arg(folder_.path()),
                 download->downloadFileName());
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
    connect(download, &QWebEngineDownloadRequest::totalBytesChanged, this,
            [this, download] { showProgress(download); });
    connect(download, &QWebEngineDownloadRequest::stateChanged, this,
            [this, download] { showEnd(download); });
    download->accept();
    shown_ = download;
    showProgress(download);
}

bool Downloads::isCurrent(QWebEngineDownloadRequest* download) const {
    const auto t = transfers_.constFind(download->id());
    return t != transfers_.cend() && t->current == download;
}

void Downloads::showProgress(QWebEngineDownloadRequest* download) {
    if (download != shown_ || !isCurrent(download)) {
        return;
    }
    const qint64 total = download->totalBytes();
    if (total > 0) {
        progress_->setRange(0, 100);
        progress_->setValue(static_cast<int>(download->receivedBytes() * 100 / total));
    } else {
        progress_->setRange(0, 0);  // no length announced: the bar only shows it runs
    }
    show(Stage::Running, QStringLiteral("正在下载"), download->downloadFileName());
}

void Downloads::showEnd(QWebEngineDownloadRequest* download) {
    if (!isCurrent(download)) {
        return;
    }
    const QString path = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
    const bool shown = download == shown_;
    switch (download->state()) {
        case QWebEngineDownloadRequest::DownloadCompleted:
            forget(download->id());
            if (shown) {
                completedPath_ = path;
                show(Stage::Complete, QStringLiteral("已下载"), download->downloadFileName());
                message_->setToolTip(path);
            }
            emit finished(path);
            break;
        case QWebEngineDownloadRequest::DownloadInterrupted:
            fail(download, download->interruptReasonString());
            break;
        case QWebEngineDownloadRequest::DownloadCancelled:
            forget(download->id());
            if (shown) {
                show(Stage::Failed, QStringLiteral("下载已取消"), download->downloadFileName());
            }
            break;
        default:
            break;
    }
}

// Cancelling an interrupted download deletes what it had written, so nothing
// half-written stays under the file's name.
void Downloads::fail(QWebEngineDownloadRequest* download, const QString& reason) {
    forget(download->id());
    if (download == shown_) {
        show(Stage::Failed, QStringLiteral("下载失败（%1）").arg(reason),
             download->downloadFileName());
    }
    download->cancel();
}

void Downloads::forget(quint32 id) {
    transfers_.remove(id);
}

void Downloads::show(Stage stage, const QString& message, const QString& name) {
    message_->setText(message);
    message_->setToolTip(QString());
    name_->setText(name);
    name_->setToolTip(name);
    name_->setAccessibleName(name);
    progress_->setVisible(stage == Stage::Running);
    cancel_->setVisible(stage == Stage::Running);
    openFolder_->setVisible(stage == Stage::Complete);
    load_->setVisible(stage == Stage::Complete);
    status_->setStyleSheet(stage == Stage::Failed
                               ? QStringLiteral("QFrame#下载状态, QLabel { color: #c00000; "
                                                "background: #fff0f0; }")
                               : QStringLiteral("QFrame#下载状态, QLabel { color: #1d3f60; "
                                                "background: #eef3f8; }"));
    status_->show();
    placeStatus();
    status_->raise();
}

void Downloads::placeStatus() {
    const QSize wanted = status_->sizeHint();
    status_->setGeometry(0, window_->height() - wanted.height(),
                         std::min(wanted.width(), window_->width()), wanted.height());
}

bool Downloads::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        placeStatus();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lantu::qt
