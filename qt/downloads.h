#pragma once

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QObject>
#include <QSet>

class QWebEngineDownloadRequest;
class QWebEngineProfile;

namespace lantu::qt {

// Saves what the user downloads from the browsers (the catalog files of the
// download area) into the download folder, and tells progress, completion
// and failure in a status line at the foot of the window.
class Downloads : public QObject {
    Q_OBJECT

public:
    Downloads(QWebEngineProfile* profile, const QString& folder, QWidget* window);

    QLabel* status() const { return status_; }

signals:
    // The file the download went to, once it is complete.
    void finished(const QString& path);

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
    void say(const QString& text, bool failure);
    void placeStatus();

    QDir folder_;
    QWidget* window_;
    QLabel* status_;
    QHash<quint32, Transfer> transfers_;  // by download id
};

// `fileName` in `folder`, or "name (1).ext", "name (2).ext", ... when that
// exists or is in `taken`.
QString uniqueDownloadPath(const QDir& folder, const QString& fileName, const QSet<QString>& taken);

}  // namespace lantu::qt
