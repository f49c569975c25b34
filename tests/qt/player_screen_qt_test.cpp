/*
 * Drives the real viewer window against a loopback server whose pages can ask for full screen or
 * hang their renderer. The fixture shows and activates the window, then loads the lesson page into
 * the first browser. The tests check four ways of entering and leaving full screen, and that the
 * way back restores every control's geometry, visibility, caption and stacking. They also check
 * that the zoom keys and Ctrl+wheel move the player along the same steps. That zoom must then hold
 * across another host and across written HTML.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <QWheelEvent>
#include <functional>
#include <map>

#include "qt/qt_viewer.h"
#include "qt/qtext.h"
#include "tests/qt/loopback_http_server.h"
#include "tests/qt/page_answer.h"
#include "viewer/control.h"
#include "viewer/panel_toggles.h"

// The player on screen: its page taking the whole screen and giving it back,
// and its page made larger and smaller.
namespace lantu::qt {
namespace {

using enum Control;

// Sixty seconds by default, since page-engine start-up and full-screen changes are slow on loaded
// machines.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 60000) {
    return QTest::qWaitFor(condition, milliseconds);
}

// A page that gives no answer yields an invalid QVariant, which reads as false or 0 below.
QVariant evaluate(QWebEngineView* browser, const QString& script) {
    return testing::scriptResult(browser->page(), script).value_or(QVariant());
}

class PlayerOnScreen : public ::testing::Test {
protected:
    // The answers are registered before any page is opened, since the server returns 404 for paths
    // it does not know.
    PlayerOnScreen() : qt(state, catalogTree, resultsTree, downloads.path()) {
        server.answer("/lesson.html", {"text/html; charset=utf-8",
                                       "<button id='full' onclick=\"document.getElementById('v')"
                                       ".requestFullscreen()\">全屏</button>"
                                       "<video id='v' controls width='160' height='90'></video>"});
        server.answer("/other.html", {"text/html; charset=utf-8", "<p>另一页</p>"});
        // Once its video is full screen, the page tells so in its title and
        // its renderer loops for good.
        server.answer("/hangs.html",
                      {"text/html; charset=utf-8",
                       "<button id='full' onclick=\"document.getElementById('v')"
                       ".requestFullscreen()\">全屏</button>"
                       "<video id='v' controls width='160' height='90'></video><script>"
                       "document.addEventListener('fullscreenchange', () => {"
                       "  if (document.fullscreenElement) {"
                       "    document.title = 'hung'; setTimeout(() => { for (;;) {} }, 0);"
                       "  }"
                       "});</script>"});
        // The window must be exposed and active before the button is pressed, or the page gets no
        // key and no user gesture.
        qt.forwardEventsTo(qt.dispatch());
        qt.startWebEngine();
        qt.view().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
        qt.view().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&qt.view()));
        player = qt.view().browser(超文本浏览框1);
        open("/lesson.html");
    }

    void open(const char* path) { open(QUrl(server.url(QString::fromLatin1(path)))); }

    // Waits up to 20 s for the load to finish, so later scripts run against the new page.
    void open(const QUrl& address) {
        QSignalSpy loaded(player, &QWebEngineView::loadFinished);
        player->setUrl(address);
        EXPECT_TRUE(loaded.wait(20000));
    }

    // The page's full-screen button pressed from the keyboard, which the page
    // takes for the user's own gesture, as a click would be.
    void pressFullScreenButton() {
        // Activating the window and focusing the player and then the button is what lets a Space
        // press reach the button. Without the focus, the key would go to some other widget.
        QWidget* window = qt.view().window();
        window->activateWindow();
        player->setFocus();
        evaluate(player, QStringLiteral("document.getElementById('full').focus()"));
        QTest::keyClick(player->focusProxy(), Qt::Key_Space);
    }

    // The page's own idea of its zoom, in per cent.
    int pageScale() {
        // A devicePixelRatio of 1.1 gives 110. qRound drops floating-point noise such as
        // 1.0999999.
        return qRound(evaluate(player, QStringLiteral("window.devicePixelRatio")).toDouble() * 100);
    }

    bool pageIsFullScreen() {
        return evaluate(player, QStringLiteral("document.fullscreenElement !== null")).toBool();
    }

    // Every control's place, visibility and caption, and where the player
    // stands among its siblings.
    std::map<QString, QString> arrangement() {
        // Keyed by the control's name, so a failing comparison shows which control moved. Controls
        // without a widget in this window are skipped.
        std::map<QString, QString> seen;
        for (const ControlDesign& d : mainWindowDesign()) {
            QWidget* w = qt.view().widget(d.id);
            if (w == nullptr) {
                continue;
            }
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                caption = button->text();
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                caption = label->text();
            }
            const QRect g = w->geometry();
            seen[qtext(d.name)] = QStringLiteral("%1,%2 %3x%4 %5 %6 %7")
                                      .arg(g.x())
                                      .arg(g.y())
                                      .arg(g.width())
                                      .arg(g.height())
                                      .arg(w->isVisibleTo(&qt.view()))
                                      .arg(w->parentWidget()->objectName(), caption);
        }
        // The player's index among its parent's children catches a restore that reparents it into
        // the wrong stacking place.
        seen[QStringLiteral("stacking")] =
            QString::number(player->parentWidget()->children().indexOf(player));
        seen[QStringLiteral("window")] =
            QStringLiteral("%1 %2").arg(qt.view().isVisible()).arg(qt.view().size().width());
        return seen;
    }

    QTemporaryDir downloads;
    SharedState state;
    CatalogTree catalogTree, resultsTree;
    testing::LoopbackHttpServer server;
    QtViewer qt;
    QWebEngineView* player = nullptr;
};

TEST_F(PlayerOnScreen, FullScreenTakesTheScreenAndEscF11OrThePageGiveBackTheLayout) {
    // Starting from a non-default layout means a way back that simply rebuilt the first layout
    // would fail the comparison.
    toggleCatalogPanel(qt.viewer());  // a layout other than the first
    const std::map<QString, QString> before = arrangement();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    struct Exit {
        const char* how;
        std::function<void()> leave;
    };
    const Exit exits[] = {
        {"Esc", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"F11", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11); }},
        {"the page", [&] { evaluate(player, QStringLiteral("document.exitFullscreen()")); }},
        {"closing the window", [&] { qt.fullScreen().window()->close(); }},
    };
    // Every pass starts from the previous pass's restored layout, so one incomplete way back also
    // spoils the passes after it.
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.how);
        pressFullScreenButton();
        ASSERT_TRUE(waitFor([&] { return qt.fullScreen().window() != nullptr; }));
        QWidget* whole = qt.fullScreen().window();
        EXPECT_TRUE(waitFor([&] { return whole->isFullScreen() && whole->geometry() == screen; }))
            << whole->geometry().width() << "x" << whole->geometry().height();
        // In full screen the player is moved into the separate full-screen window and sized to the
        // whole primary screen.
        EXPECT_EQ(player->window(), whole);
        EXPECT_EQ(player->size(), screen.size());
        EXPECT_TRUE(waitFor([&] { return pageIsFullScreen(); }));

        exit.leave();
        // The user's ways back are at once; the page's comes with its request.
        EXPECT_TRUE(waitFor([&] { return qt.fullScreen().window() == nullptr; }));
        EXPECT_TRUE(waitFor([&] { return !pageIsFullScreen(); }));
        EXPECT_EQ(arrangement(), before);
        EXPECT_TRUE(player->isVisible());
    }
}

// Nothing of the way back waits on the page: with its renderer looping for
// good, Esc has the player home before the key's handling returns.
TEST_F(PlayerOnScreen, EscBringsThePlayerHomeAtOnceWhileThePageIsHung) {
    // Taken with the lesson page loaded; the later page load does not change the layout.
    const std::map<QString, QString> before = arrangement();
    open("/hangs.html");
    pressFullScreenButton();
    ASSERT_TRUE(waitFor([&] { return qt.fullScreen().window() != nullptr; }));
    // The title proves the page's fullscreenchange handler ran, so its renderer is now looping.
    ASSERT_TRUE(waitFor([&] { return player->title() == QStringLiteral("hung"); }));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // These are checked without any wait, right after the key press, because the hung page can
    // never answer.
    EXPECT_EQ(qt.fullScreen().window(), nullptr);
    EXPECT_EQ(player->window(), &qt.view());
    EXPECT_EQ(arrangement(), before);
    EXPECT_TRUE(player->isVisible());
}

TEST_F(PlayerOnScreen, TheZoomKeysWorkInFullScreen) {
    pressFullScreenButton();
    ASSERT_TRUE(waitFor([&] { return qt.fullScreen().window() != nullptr; }));
    // Ctrl+= takes one step up from 1.0, to 1.1. The window staying full screen shows the zoom key
    // is not read as a way out.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(player->zoomFactor(), 1.1);
    EXPECT_NE(qt.fullScreen().window(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(player->zoomFactor(), 1.0);
}

TEST_F(PlayerOnScreen, KeysAndTheWheelZoomThePlayerForTheRestOfTheRun) {
    QWidget* tree = qt.view().widget(树型框1);
    // Keys are sent to the tree, not the player, so the zoom keys act from anywhere in the window.
    // The steps run 1.0, 1.1, 1.25 and back down.
    QTest::keyClick(tree, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(tree, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(player->zoomFactor(), 1.25);
    QTest::keyClick(tree, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(player->zoomFactor(), 1.1);
    QTest::keyClick(tree, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(player->zoomFactor(), 1.0);

    // Over the page itself, as the user turns the wheel there.
    QWidget* page = player->focusProxy();
    ASSERT_NE(page, nullptr);
    const QPointF at(50, 50);
    // An angle delta of 120 is one wheel notch, so two notches up step 1.0 to 1.1 to 1.25, and one
    // down returns to 1.1.
    for (int notch = 0; notch < 2; ++notch) {
        QWheelEvent wheel(at, page->mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &wheel);
    }
    EXPECT_DOUBLE_EQ(player->zoomFactor(), 1.25);
    QWheelEvent down(at, page->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &down);
    EXPECT_DOUBLE_EQ(player->zoomFactor(), 1.1);
    // The engine applies the zoom to the page asynchronously, hence the wait after the factor has
    // already changed.
    EXPECT_TRUE(waitFor([&] { return pageScale() == 110; })) << pageScale();

    // A page of another site, as the start page and the written pages are.
    QUrl elsewhere(server.url(QStringLiteral("/other.html")));
    elsewhere.setHost(QStringLiteral("localhost"));
    open(elsewhere);
    EXPECT_DOUBLE_EQ(player->zoomFactor(), 1.1);
    EXPECT_TRUE(waitFor([&] { return pageScale() == 110; })) << pageScale();
    // And a page written into the player, as every lesson page is.
    QSignalSpy written(player, &QWebEngineView::loadFinished);
    // setHtml replaces the page without a URL from the server, and the 1.1 zoom must still apply
    // to it.
    player->setHtml(QStringLiteral("<p>课程</p>"));
    ASSERT_TRUE(written.wait(20000));
    EXPECT_TRUE(waitFor([&] { return pageScale() == 110; })) << pageScale();
}

}  // namespace
}  // namespace lantu::qt
