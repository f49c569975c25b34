#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "base/text_codec.h"
#include "qt/catalog_tree_view.h"
#include "qt/qt_viewer.h"
#include "tests/qt/demo_site_server.h"

// The real window against a course server that accepts every connection and
// never says a word, on the address the built-in texts point at.
namespace lantu {
namespace {

using enum Control;

constexpr quint16 kCourseServerPort = 8765;

// Counts the paint events of one window's widgets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_) {
            ++paints;
        }
        return false;
    }

private:
    QWidget* window_;
};

// A left click at the middle of `widget` as the user makes it: through the X
// server, so that it reaches the viewer as input from the window system.
void clickThroughTheWindowSystem(QWidget* widget) {
    xcb_connection_t* x =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    const auto left = static_cast<int16_t>(at.x()), top = static_cast<int16_t>(at.y());
    xcb_test_fake_input(x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, left, top, 0);
    xcb_test_fake_input(x, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(x, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root, 0, 0, 0);
    // Once the server has answered a request sent after them, it has made the events.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

class SilentServer : public ::testing::Test {
protected:
    SilentServer() {
        EXPECT_TRUE(silent->listen(QHostAddress::LocalHost, kCourseServerPort))
            << "the course server's port is taken";
        window.forwardEventsTo(window.dispatch());
    }

    std::unique_ptr<QTcpServer> silent = std::make_unique<QTcpServer>();
    QTemporaryDir downloads;
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    qt::QtViewer window{state, catalogTree, resultsTree, downloads.path()};
};

TEST_F(SilentServer, TheWindowAndThePromptComeUpWhileTheAnnouncementsAreStillAwaited) {
    window.dispatch().start();
    ASSERT_TRUE(window.prompt().exists());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.prompt().window()));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window.view()));
    // The fetch's first question is still unanswered: it gives up only after seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent->hasPendingConnections(); }, 3000));
    EXPECT_TRUE(state.announcementList.empty());
    EXPECT_EQ(window.viewer().controls.timerPeriod(时钟_滚动公告), 0);
}

// While a double-click on a lesson waits for the server, the window goes on
// painting and its timers run, but a click reaches no handler: it comes once
// the wait is over.
TEST_F(SilentServer, ALessonWaitingForTheServerPaintsRunsTimersAndTakesNoInput) {
    catalogTree.addItem(gbk("开店入门"), 2, 0, 1001, false);
    window.viewer().controls.setCurrentTab(0);
    window.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.view()));
    auto* tree = window.view().widgetAs<qt::CatalogTreeView>(树型框1);
    auto* toggle = window.view().widgetAs<QPushButton>(按钮_隐藏目录);
    PaintCounter painted(&window.view());

    bool handled = false;
    int paintsBefore = -1, paintsDuring = -1;
    bool timerRanWhileWaiting = false, busyWhileWaiting = false;
    QString captionWhileWaiting;
    QTimer::singleShot(300, [&] {
        timerRanWhileWaiting = !handled;
        paintsBefore = painted.paints;
        window.view().update();
        clickThroughTheWindowSystem(toggle);
    });
    QTimer::singleShot(1000, [&] {
        paintsDuring = painted.paints - paintsBefore;
        captionWhileWaiting = toggle->text();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyWhileWaiting = !handled && cursor != nullptr && cursor->shape() == Qt::WaitCursor;
        silent.reset();  // gone: the rest of the probe ends at once
    });
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                       tree->visualRect(tree->model()->index(0, 0)).center());
    handled = true;

    EXPECT_TRUE(timerRanWhileWaiting);
    EXPECT_TRUE(busyWhileWaiting);
    EXPECT_GT(paintsDuring, 0);
    EXPECT_EQ(captionWhileWaiting.toStdString(), "隐藏目录");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toggle->text() == QStringLiteral("显示目录"); }))
        << "the click made during the wait was lost";
}

// Shows the window, lets the announcement fetch reach the silent server and
// closes the window; returns only if the process did not end.
void closeWhileTheAnnouncementsAreFetched() {
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, kCourseServerPort);
    QTemporaryDir downloads;
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    qt::QtViewer window{state, catalogTree, resultsTree, downloads.path()};
    window.forwardEventsTo(window.dispatch());
    window.dispatch().start();
    if (QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 3000)) {
        window.view().close();
    }
    std::fputs("still running\n", stderr);
}

TEST(SilentServerOnClose, ClosingTheWindowWhileTheAnnouncementsAreFetchedEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(closeWhileTheAnnouncementsAreFetched(), ::testing::ExitedWithCode(0), "");
}

// With a server that answers, the list arrives after the window has come up
// and starts the ticker.
TEST(AnsweringServer, TheTickerStartsWhenTheAnnouncementsArrive) {
    testing::DemoSiteServer site(QStringLiteral(LANTU_SITE_DIR));
    ASSERT_TRUE(site.running());
    QTemporaryDir downloads;
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    qt::QtViewer window{state, catalogTree, resultsTree, downloads.path()};
    window.forwardEventsTo(window.dispatch());
    window.dispatch().start();
    EXPECT_EQ(window.viewer().controls.timerPeriod(时钟_滚动公告), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.viewer().controls.timerPeriod(时钟_滚动公告) == 150; }, 20000));
    EXPECT_EQ(state.announcementList.size(), 10u);
}

}  // namespace
}  // namespace lantu
