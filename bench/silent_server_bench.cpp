#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "base/text_codec.h"
#include "catalog/catalog_tree.h"
#include "qt/catalog_tree_view.h"
#include "qt/display.h"
#include "qt/look.h"
#include "qt/qt_viewer.h"

// The viewer against a course server that accepts every connection and never
// says a word (an overloaded or broken server), on the address the built-in
// texts point at. Run it where that port is free, in a network namespace of its
// own if need be: unshare -n sh -c 'ip link set lo up && xvfb-run -a ...'.
namespace lantu {
namespace {

constexpr quint16 kCourseServerPort = 8765;

// Calls `onPaint` for every paint event of a widget that `watched` accepts.
class PaintWatch : public QObject {
public:
    PaintWatch(std::function<bool(QWidget*)> watched, std::function<void()> onPaint)
        : watched_(std::move(watched)), onPaint_(std::move(onPaint)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            watched_(static_cast<QWidget*>(object))) {
            onPaint_();
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> watched_;
    std::function<void()> onPaint_;
};

// From creating the windows to the first paint of the recommendation prompt.
void BM_LaunchToPromptPainted(benchmark::State& state) {
    QTcpServer silent;
    if (!silent.listen(QHostAddress::LocalHost, kCourseServerPort)) {
        state.SkipWithError("the course server's port is taken");
        return;
    }
    for (auto _ : state) {
        bool painted = false;
        PaintWatch watch(
            [](QWidget* w) { return w->window()->objectName() == QStringLiteral("推荐课程提示"); },
            [&] { painted = true; });
        QElapsedTimer clock;
        clock.start();
        QTemporaryDir downloads;
        SharedState shared;
        CatalogTree catalogTree, resultsTree;
        qt::QtViewer viewer(shared, catalogTree, resultsTree, downloads.path());
        viewer.forwardEventsTo(viewer.dispatch());
        viewer.dispatch().start();
        QDeadlineTimer deadline(120'000);
        while (!painted && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (!painted) {
            state.SkipWithError("the prompt was never painted");
        }
    }
}
BENCHMARK(BM_LaunchToPromptPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// The longest stretch without a paint of the main window while a double-click
// on a lesson waits for the server. Its top bar is damaged every 10 ms, as a
// small window dragged over it would damage it, so a window that keeps
// painting paints at least that often.
void BM_LongestStretchWithoutPaintDuringLessonDoubleClick(benchmark::State& state) {
    QTcpServer silent;
    if (!silent.listen(QHostAddress::LocalHost, kCourseServerPort)) {
        state.SkipWithError("the course server's port is taken");
        return;
    }
    QTemporaryDir downloads;
    SharedState shared;
    CatalogTree catalogTree, resultsTree;
    qt::QtViewer viewer(shared, catalogTree, resultsTree, downloads.path());
    viewer.forwardEventsTo(viewer.dispatch());
    viewer.viewer().controls.setCurrentTab(0);
    viewer.view().show();
    if (!QTest::qWaitForWindowExposed(&viewer.view())) {
        state.SkipWithError("the main window was never shown");
        return;
    }
    catalogTree.addItem(gbk("开店入门"), 2, 0, 1001, false);
    auto* tree = viewer.view().widgetAs<qt::CatalogTreeView>(Control::树型框1);
    const QPoint lesson = tree->visualRect(tree->model()->index(0, 0)).center();

    QTimer damage;
    QObject::connect(&damage, &QTimer::timeout, [&] { viewer.view().update(0, 0, 224, 38); });
    damage.start(10);
    QElapsedTimer clock;
    qint64 lastPaint = 0, longest = 0;
    PaintWatch watch([&](QWidget* w) { return w->window() == &viewer.view(); },
                     [&] {
                         const qint64 now = clock.nsecsElapsed();
                         longest = std::max(longest, now - lastPaint);
                         lastPaint = now;
                     });
    qint64 worst = 0;
    for (auto _ : state) {
        lastPaint = longest = 0;
        clock.start();
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, lesson);
        const qint64 handled = clock.nsecsElapsed();
        longest = std::max(longest, handled - lastPaint);
        state.SetIterationTime(static_cast<double>(longest) / 1e9);
        state.counters["handler_s"] = static_cast<double>(handled) / 1e9;
        worst = std::max(worst, longest);
    }
    state.counters["worst_ms"] = static_cast<double>(worst) / 1e6;
}
BENCHMARK(BM_LongestStretchWithoutPaintDuringLessonDoubleClick)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantu

int main(int argc, char** argv) {
    lantu::qt::allowBrowserEngineAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    lantu::qt::applyViewerFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
