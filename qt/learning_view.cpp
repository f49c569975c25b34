/*
 * Shows the learning record in the Qt view: each catalog tree asks lessonMark for its items'
 * marks, the continue offer goes through the prompt, and the video in the first browser is polled
 * once a second by a page script. followVideo starts the polling: it records the start second,
 * bumps the page counter and starts the timer.
 */
#include "qt/learning_view.h"

#include <QVariantList>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "qt/catalog_tree_view.h"
#include "qt/qt_viewer.h"
#include "viewer/learning_handlers.h"

namespace lantu::qt {
namespace {

// Milliseconds between video reads, the unit QTimer intervals take.
constexpr int kVideoReadInterval = 1000;

// Once the page's video knows its length it is started at the given second
// (the first answer is nothing); from then on each call gives its position,
// its length (0 while unknown), whether it plays and whether it has ended.
QString videoScript(double startAt) {
    // Both %1 places take the start second with three decimals, so 12.5 becomes 12.500; the window
    // flag makes the seek happen once per loaded document, and the call that seeks answers null.
    return QStringLiteral(
               "(function () {"
               "  var v = document.querySelector('video');"
               "  if (!v || v.readyState < 1) { return null; }"
               "  if (!window.lantuVideoStarted) {"
               "    window.lantuVideoStarted = true;"
               "    if (%1 > 0) { v.currentTime = %1; }"
               "    return null;"
               "  }"
               "  return [v.currentTime, isFinite(v.duration) ? v.duration : 0,"
               "          !v.paused && !v.ended, v.ended];"
               "})()")
        .arg(startAt, 0, 'f', 3);
}

}  // namespace

QtLearningView::QtLearningView(QtViewer& qt) : qt_(qt) {
    videoTimer_.setInterval(kVideoReadInterval);
    connect(&videoTimer_, &QTimer::timeout, this, &QtLearningView::readVideo);
    for (Control tree : {Control::树型框1, Control::树型框2}) {
        qt_.view().widgetAs<CatalogTreeView>(tree)->setMarks(
            [this, tree](int item) { return lessonMark(qt_.viewer(), tree, item); });
    }
}

void QtLearningView::followVideo(double startAt) {
    startAt_ = startAt;
    ++page_;
    videoTimer_.start();
}

void QtLearningView::readVideo() {
    QWebEnginePage* page = qt_.view().browser(Control::超文本浏览框1)->page();
    // The page counter is captured when the script is sent, so an answer that comes back after
    // followVideo has moved on to another page compares unequal and is dropped.
    page->runJavaScript(videoScript(startAt_), [this, asked = page_](const QVariant& answer) {
        const QVariantList state = answer.toList();
        // A null answer, before the video is ready or on the seeking call, converts to an empty
        // list and fails the size check.
        if (asked != page_ || events_ == nullptr || state.size() != 4) {
            return;
        }
        events_->videoReported(VideoState{state[0].toDouble(), state[1].toDouble(),
                                          state[2].toBool(), state[3].toBool()});
    });
}

void QtLearningView::markChanged(Control tree, int item) {
    qt_.view().widgetAs<CatalogTreeView>(tree)->markChanged(item);
}

void QtLearningView::offerToContinue(std::string_view line) {
    qt_.prompt().offerToContinue(line);
}

void QtLearningView::withdrawContinueOffer() {
    qt_.prompt().withdrawContinueOffer();
}

}  // namespace lantu::qt
