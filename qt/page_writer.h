#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class QWebEngineView;

namespace lantu::qt {

// Makes an HTML text the document of a browser, with `base` as its address,
// so that it behaves as a page loaded from that site: its relative links,
// scripts, media and origin are the site's. A page of any size is accepted.
class PageWriter : public QObject {
public:
    explicit PageWriter(QWebEngineView* view);

    void write(const QString& html, const QUrl& base);
    // A navigation supersedes a write that has not finished yet.
    void cancelPending() { ++generation_; }

private:
    void writeInChunks(const QString& html);

    QPointer<QWebEngineView> view_;
    int generation_ = 0;
};

}  // namespace lantu::qt
