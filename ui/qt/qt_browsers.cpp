/*
 * Implements the Browsers port on the views of MainWindowView: navigate and refresh act on the
 * chosen view, and document() hands out a new Document whose write replaces that view's page with
 * the given HTML.
 */
#include "ui/qt/qt_browsers.h"

#include <QPointer>
#include <QWebEngineView>

namespace lantu::qt {
namespace {

// The page of a browser as one HTML text: what is written replaces what was shown.
class BrowserDocument : public Document {
public:
    explicit BrowserDocument(QWebEngineView* view) : view_(view) {}

    void write(std::string_view htmlUtf8) override {
        if (view_) {
            view_->setHtml(
                QString::fromUtf8(htmlUtf8.data(), static_cast<qsizetype>(htmlUtf8.size())));
        }
    }

private:
    // Becomes null when the view is destroyed, so a Document kept longer writes nothing.
    QPointer<QWebEngineView> view_;
};

}  // namespace

void QtBrowsers::navigate(Control browser, std::string_view address) {
    // An empty address shows a blank page; anything else is read as UTF-8 into a URL.
    const QUrl url =
        address.empty()
            ? QUrl(QStringLiteral("about:blank"))
            : QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
    view_.browser(browser)->setUrl(url);
}

void QtBrowsers::refresh(Control browser) {
    view_.browser(browser)->reload();
}

std::shared_ptr<Document> QtBrowsers::document(Control browser) {
    return std::make_shared<BrowserDocument>(view_.browser(browser));
}

}  // namespace lantu::qt
