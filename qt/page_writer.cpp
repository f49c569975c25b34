#include "qt/page_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace lantu::qt {
namespace {

// QWebEngineView::setHtml carries the page in a percent-encoded data address,
// which the engine refuses beyond 2 MiB.
constexpr qsizetype kDataAddressLimit = 2 * 1024 * 1024;
constexpr qsizetype kDataAddressPrefix = 64;  // "data:text/html;charset=UTF-8,"
constexpr qsizetype kChunkLength = 256 * 1024;

bool fitsDataAddress(const QString& html) {
    return html.toUtf8().toPercentEncoding().size() + kDataAddressPrefix <= kDataAddressLimit;
}

QString javaScriptString(const QString& text) {
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Pieces of at most kChunkLength, never splitting a surrogate pair.
QStringList chunksOf(const QString& html) {
    QStringList chunks;
    qsizetype start = 0;
    while (start < html.size()) {
        qsizetype length = std::min(kChunkLength, html.size() - start);
        if (start + length < html.size() && html.at(start + length - 1).isHighSurrogate()) {
            --length;
        }
        chunks.append(html.mid(start, length));
        start += length;
    }
    return chunks;
}

}  // namespace

PageWriter::PageWriter(QWebEngineView* view) : QObject(view), view_(view) {}

void PageWriter::write(const QString& html, const QUrl& base) {
    int generation = ++generation_;
    if (fitsDataAddress(html)) {
        view_->setHtml(html, base);
        return;
    }
    // A larger page is written into an empty page of the same address, the way
    // a script writes a document, once that page has loaded.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(view_->page(), &QWebEnginePage::loadFinished, this,
                          [this, html, base, generation, connection](bool ok) {
                              if (generation != generation_) {
                                  disconnect(*connection);
                                  return;
                              }
                              if (ok && view_->url() == base) {
                                  disconnect(*connection);
                                  writeInChunks(html);
                              }
                          });
    view_->setHtml(QStringLiteral("<!DOCTYPE html><html><head></head><body></body></html>"), base);
}

// Each piece goes in as its own script, in order; closing the document lets
// the page's load handlers run.
void PageWriter::writeInChunks(const QString& html) {
    QWebEnginePage* page = view_->page();
    page->runJavaScript(QStringLiteral("document.open();"));
    for (const QString& chunk : chunksOf(html)) {
        page->runJavaScript(QStringLiteral("document.write(%1);").arg(javaScriptString(chunk)));
    }
    page->runJavaScript(QStringLiteral("document.close();"));
}

}  // namespace lantu::qt
