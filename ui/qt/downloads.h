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
    void start(QWebEngineDownloadRequest* download);
    void showProgress(QWebEngineDownloadRequest* download);
    void showEnd(QWebEngineDownloadRequest* download);
    void say(const QString& text, bool failure);
    void placeStatus();

    QDir folder_;
    QWidget* window_;
    QLabel* status_;
    QSet<QString> pending_;          // paths promised to downloads still running
    QHash<quint32, QString> paths_;  // by download id
};

// `fileName` in `folder`, or "name (1).ext", "name (2).ext", ... when that
// exists or is in `taken`.
QString uniqueDownloadPath(const QDir& folder, const QString& fileName, const QSet<QString>& taken);

}  // namespace lantu::qt
