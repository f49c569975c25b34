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
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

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

// What the close box asks of a window: the window manager's WM_DELETE_WINDOW.
void askTheWindowSystemToClose(QWidget* window) {
    xcb_connection_t* x =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto atom = [x](std::string_view name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
        const xcb_atom_t found = reply->atom;
        free(reply);
        return found;
    };
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window->winId());
    request.type = atom("WM_PROTOCOLS");
    request.data.data32[0] = atom("WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, request.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(x);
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

// Sees a mouse button released over one window, before anything else does:
// installed during a wait, it comes before the wait's own input filter.
class ReleaseWatch : public QObject {
public:
    explicit ReleaseWatch(QWidget* window) : window_(window->windowHandle()) {
        qApp->installEventFilter(this);
    }
    ~ReleaseWatch() override { qApp->removeEventFilter(this); }
    bool released = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        released = released || (object == window_ && event->type() == QEvent::MouseButtonRelease);
        return false;
    }

private:
    QObject* window_;
};

// While a double-click on a lesson waits for the server, the window goes on
// painting and its timers run, but a click reaches no handler, then or later.
// Each step waits for the one before it: the wait under way, a click come
// and gone, a paint made.
TEST_F(SilentServer, ALessonWaitingForTheServerPaintsRunsTimersAndTakesNoInput) {
    catalogTree.addItem(gbk("开店入门"), 2, 0, 1001, false);
    window.viewer().controls.setCurrentTab(0);
    window.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.view()));
    auto* tree = window.view().widgetAs<qt::CatalogTreeView>(树型框1);
    auto* toggle = window.view().widgetAs<QPushButton>(按钮_隐藏目录);
    PaintCounter painted(&window.view());

    // A timer that runs during the wait is the proof that timers run.
    bool timerRanWhileWaiting = false, busyWhileWaiting = false;
    int paintsBefore = -1, paintsDuring = 0;
    QString captionWhileWaiting;
    std::unique_ptr<ReleaseWatch> click;
    QTimer step;
    step.callOnTimeout([&] {
        if (!window.viewer().clock.waiting()) {
            return;
        }
        timerRanWhileWaiting = true;
        if (!click) {
            paintsBefore = painted.paints;
            window.view().update();
            click = std::make_unique<ReleaseWatch>(&window.view());
            clickThroughTheWindowSystem(toggle);
            return;
        }
        paintsDuring = painted.paints - paintsBefore;
        if (!click->released || paintsDuring == 0) {
            return;
        }
        step.stop();
        captionWhileWaiting = toggle->text();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyWhileWaiting = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
        silent.reset();  // gone: the rest of the probe ends at once
    });
    step.start(20);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                       tree->visualRect(tree->model()->index(0, 0)).center());
    step.stop();

    EXPECT_TRUE(timerRanWhileWaiting);
    ASSERT_TRUE(click && click->released) << "the click never came during the wait";
    EXPECT_TRUE(busyWhileWaiting);
    EXPECT_GT(paintsDuring, 0);
    EXPECT_EQ(captionWhileWaiting.toStdString(), "隐藏目录");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(toggle->text().toStdString(), "隐藏目录") << "the click made during the wait acted";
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

// Double-clicks a lesson, which waits for the silent server (up to 17 s), and
// asks for a close through the window system a moment into the wait; returns
// only if the process did not end then.
void closeWhileALessonWaitsForTheServer() {
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, kCourseServerPort);
    QTemporaryDir downloads;
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    catalogTree.addItem(gbk("开店入门"), 2, 0, 1001, false);
    qt::QtViewer window{state, catalogTree, resultsTree, downloads.path()};
    window.forwardEventsTo(window.dispatch());
    window.viewer().controls.setCurrentTab(0);
    window.view().show();
    if (!QTest::qWaitForWindowExposed(&window.view())) {
        return;
    }
    auto* tree = window.view().widgetAs<qt::CatalogTreeView>(树型框1);
    QTimer::singleShot(300, [&] { askTheWindowSystemToClose(&window.view()); });
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {},
                       tree->visualRect(tree->model()->index(0, 0)).center());
    std::fputs("still running\n", stderr);
}

TEST(SilentServerOnClose, AskingForACloseDuringAWaitEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(closeWhileALessonWaitsForTheServer(), ::testing::ExitedWithCode(0), "");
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
