#pragma once

#include <QDir>
#include <QFrame>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QLabel;
class QProgressBar;
class QPushButton;
class QWebEngineDownloadRequest;
class QWebEngineProfile;

namespace lantu::qt {

class ElidedLabel;

// Saves what the user downloads from the browsers (the catalog files of the
// download area) into the download folder, and follows the latest download
// in a status line at the foot of the window: its name, a progress bar and
// "取消下载" while it runs; "打开文件夹" and "载入目录" once it is complete;
// the reason when it fails.
class Downloads : public QObject {
    Q_OBJECT

public:
    Downloads(const QString& folder, QWidget* window);

    // Takes over the downloads of `profile`'s pages.
    void follow(QWebEngineProfile* profile);

    QFrame* status() const { return status_; }
    QLabel* message() const { return message_; }
    ElidedLabel* fileName() const { return name_; }
    QProgressBar* progress() const { return progress_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* openFolderButton() const { return openFolder_; }
    QPushButton* loadButton() const { return load_; }

signals:
    // The file the download went to, once it is complete.
    void finished(const QString& path);
    // "载入目录": the user wants the downloaded catalog opened, as a drop opens it.
    void openAsDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A download from its first offer until it has finished. The engine
    // offers a download again, as a new request with the same id, each time
    // it restarts it after a break.
    struct Transfer {
        QString path;
        QWebEngineDownloadRequest* current;  // the latest offer; earlier ones are stale
    };

    void start(QWebEngineDownloadRequest* download);
    bool isCurrent(QWebEngineDownloadRequest* download) const;
    void showProgress(QWebEngineDownloadRequest* download);
    void showEnd(QWebEngineDownloadRequest* download);
    void fail(QWebEngineDownloadRequest* download, const QString& reason);
    void forget(quint32 id);
    enum class Stage { Running, Complete, Failed };
    void show(Stage stage, const QString& message, const QString& name);
    void placeStatus();

    QDir folder_;
    QWidget* window_;
    QFrame* status_;
    QLabel* message_;
    ElidedLabel* name_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QPushButton* openFolder_;
    QPushButton* load_;
    QHash<quint32, Transfer> transfers_;         // by download id
    QPointer<QWebEngineDownloadRequest> shown_;  // the download the status line follows
    QString completedPath_;
};

// `fileName` in `folder`, or "name (1).ext", "name (2).ext", ... when that
// exists or is in `taken`.
QString uniqueDownloadPath(const QDir& folder, const QString& fileName, const QSet<QString>& taken);

}  // namespace lantu::qt
