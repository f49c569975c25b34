#include "qt/qt_browsers.h"

#include <utility>

#include <QPointer>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "qt/qtext.h"
#include "texts/builtin_texts.h"

namespace lantu::qt {
namespace {

// The document of a browser: what is written replaces what was shown and
// becomes a page of the site the viewer was built for.
class BrowserDocument : public Document {
public:
    explicit BrowserDocument(PageWriter& writer) : writer_(&writer) {}

    void write(std::string_view htmlUtf8) override {
        if (writer_) {
            writer_->write(qtext(htmlUtf8), siteAddress());
        }
    }

private:
    // The folder of the start page, where the demo site keeps its pages.
    static QUrl siteAddress() {
        Text start = loadBuiltinText(builtin::startPageAddress());
        return QUrl(QString::fromLatin1(start.data(), static_cast<qsizetype>(start.size())))
            .resolved(QUrl(QStringLiteral(".")));
    }

    QPointer<PageWriter> writer_;
};

}  // namespace

QtBrowsers::QtBrowsers(MainWindowView& view, WebEngineStart& engine)
    : view_(view), engine_(engine) {
    engine_.whenStarted([this] {
        // Lesson pages start their videos themselves, as a page opened by the user would.
        view_.browser(Control::超文本浏览框1)
            ->settings()
            ->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        for (const auto& [browser, url] : std::exchange(waiting_, {})) {
            view_.browser(browser)->setUrl(url);
        }
    });
}

PageWriter& QtBrowsers::writerOf(Control browser) {
    PageWriter*& writer = writers_[browser];
    if (writer == nullptr) {
        writer = new PageWriter(view_.browser(browser));
    }
    return *writer;
}

void QtBrowsers::navigate(Control browser, std::string_view address) {
    const QUrl url = address.empty() ? QUrl(QStringLiteral("about:blank")) : QUrl(qtext(address));
    writerOf(browser).cancelPending();
    if (!engine_.started()) {
        waiting_[browser] = url;
        return;
    }
    view_.browser(browser)->setUrl(url);
}

void QtBrowsers::refresh(Control browser) {
    engine_.start();
    view_.browser(browser)->reload();
}

std::shared_ptr<Document> QtBrowsers::document(Control browser) {
    engine_.start();
    return std::make_shared<BrowserDocument>(writerOf(browser));
}

void QtBrowsers::setZoom(Control browser, int percent) {
    engine_.start();
    view_.browser(browser)->setZoomFactor(percent / 100.0);
}

}  // namespace lantu::qt
