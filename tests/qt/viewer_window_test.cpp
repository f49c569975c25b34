/*
 * Widget tests for the viewer's main window, which QtViewer builds over a shared state, two
 * catalog trees and a download folder. Each ViewerWindow test gets a fresh temporary home and
 * viewer, then checks one behaviour against the design tables: placement and names from
 * mainWindowDesign, tab and timer set-up, re-layout on resize, start-up, the flat look, deferred
 * web engine loads, file drops, event and shortcut reports, prompt buttons and exit on close.
 * Reports are either forwarded to the viewer's dispatch or captured by RecordedEvents. Downloading
 * adds a loopback HTTP server whose page links drive real downloads into the folder. main builds
 * the toolkit and QApplication only when tests will actually run.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPaintEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <optional>
#include <set>
#include <vector>

#include "base/text_codec.h"
#include "qt/application_setup.h"
#include "qt/catalog_tree_view.h"
#include "qt/elided_label.h"
#include "qt/key_codes.h"
#include "qt/look.h"
#include "qt/qt_viewer.h"
#include "qt/qtext.h"
#include "qt/tab_control.h"
#include "tests/fakes/recorded_events.h"
#include "tests/qt/file_manager_stand_in.h"
#include "tests/qt/loopback_http_server.h"
#include "tests/qt/page_answer.h"
#include "tests/qt/when_shown.h"
#include "texts/builtin_texts.h"
#include "viewer/exit_cleanup.h"
#include "viewer/keyboard_design.h"

namespace lantu::qt {
namespace {

using enum Control;

// Members are initialised in declaration order, so home, downloads, state and both trees all exist
// before qt is built from them; qt must stay the last member.
class ViewerWindow : public ::testing::Test {
protected:
    ViewerWindow() : qt(state, catalogTree, resultsTree, downloads.path()) {}

    // Searches all descendants of the main window for a QWidget whose object name comes from the
    // control's design name; the result is null when no widget has that name, for example for a
    // timer, which is not a QWidget.
    QWidget* named(Control c) { return qt.view().findChild<QWidget*>(qtext(controlName(c))); }

    // QTemporaryDir removes this folder and everything inside it when the fixture is destroyed.
    QTemporaryDir home;
    // filePath only joins names, so the folder sits inside the temporary home and nothing is
    // created on disk here.
    QDir downloads{home.filePath("下载")};  // made by the first download
    SharedState state;
    CatalogTree catalogTree;
    CatalogTree resultsTree;
    QtViewer qt;
};

// Timers, the open dialog and the drop target are skipped because this loop only looks up widgets
// by name; every other row must match its design rectangle, cursor, parent and caption.
TEST_F(ViewerWindow, EveryControlExistsByNameAtItsDesignPlace) {
    EXPECT_EQ(qt.view().windowTitle(), QStringLiteral("澜途视频"));
    for (const ControlDesign& d : mainWindowDesign()) {
        if (d.kind == ControlKind::Timer || d.kind == ControlKind::OpenDialog ||
            d.kind == ControlKind::DropTarget) {
            continue;
        }
        // Adds the control's design name to any failure reported inside this iteration.
        SCOPED_TRACE(std::string(d.name));
        QWidget* w = named(d.id);
        // A fatal check, because every following line dereferences w.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(d.left, d.top, d.width, d.height));
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        // Fails only when both the accessible name and the description are empty; either one alone
        // is enough.
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty() &&
                     accessible->text(QAccessible::Description).isEmpty());
        EXPECT_EQ(w->cursor().shape() == Qt::PointingHandCursor, d.handCursor);
        // A row with no container is placed directly in the main window.
        const QWidget* container = d.container ? named(*d.container) : &qt.view();
        // A non-negative tabPage puts the widget on that page of the tab control, so its
        // grandparent, not its parent, is the container.
        if (d.tabPage >= 0) {
            EXPECT_EQ(w->parentWidget(), qt.view().tabs()->page(d.tabPage));
            EXPECT_EQ(w->parentWidget()->parentWidget(), container);
        } else {
            EXPECT_EQ(w->parentWidget(), container);
        }
        // The caption read back through Controls must equal the design text exactly.
        EXPECT_EQ(qt.viewer().controls.caption(d.id), std::string(d.text));
    }
    EXPECT_EQ(qobject_cast<QPushButton*>(named(按钮_隐藏目录))->text(), QStringLiteral("隐藏目录"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(named(编辑框_文件名))->text(),
              QStringLiteral("将您从左侧资源区下载的视频文件拉到这里即可播放"));
}

TEST_F(ViewerWindow, TabsAndTimersStartAsDesigned) {
    QTabBar* bar = qt.view().tabs()->tabBar();
    // Fatal, so the tabText calls below never ask for an index past the end.
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(0), QStringLiteral("视频目录"));
    EXPECT_EQ(bar->tabText(1), QStringLiteral("查找"));
    EXPECT_EQ(bar->tabText(2), QStringLiteral("下载区"));

    // Counts only pages chosen by the user, which the next lines use to tell programmatic switches
    // apart.
    QSignalSpy chosen(qt.view().tabs(), &TabControl::pageChosenByUser);
    // Switching from code must not emit pageChosenByUser, as the zero count right after checks.
    qt.viewer().controls.setCurrentTab(2);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(named(超文本浏览框2)->isVisibleTo(&qt.view()));
    EXPECT_FALSE(named(树型框1)->isVisibleTo(&qt.view()));
    // The tree is hidden by the tab control, yet Controls still reports it visible: the control's
    // own visibility is kept apart from which page is showing.
    EXPECT_TRUE(qt.viewer().controls.visible(树型框1));

    // The window must be on screen and exposed before a simulated click can land on the tab bar.
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    // Clicks the centre of tab 1's rectangle, as a user would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
    EXPECT_EQ(qt.viewer().controls.currentTab(), 1);

    // Timers are looked up with findChild<QTimer*> because named() finds only QWidgets.
    const auto* colour = qt.view().findChild<QTimer*>(QStringLiteral("时钟_文本变色"));
    const auto* ticker = qt.view().findChild<QTimer*>(QStringLiteral("时钟_滚动公告"));
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(qt.viewer().controls.timerPeriod(时钟_文本变色), 500);
    // The ticker's period is 0 here; it is set to 10 in the event-report test before timer reports
    // are expected.
    EXPECT_EQ(qt.viewer().controls.timerPeriod(时钟_滚动公告), 0);
}

TEST_F(ViewerWindow, AResizeReLaysTheWindowOut) {
    // Events are routed to the viewer's own dispatch, which is what re-lays the window out in this
    // test.
    qt.forwardEventsTo(qt.dispatch());
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    Controls& c = qt.viewer().controls;
    qt.view().resize(1114, 700);
    // Layout follows the resize asynchronously, so this polls for up to five seconds; at a width
    // of 1114 the group's left edge must reach 811, and the actual value is printed on failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.left(图片框_整体分组) == 1114 - 303; }, 5000))
        << c.left(图片框_整体分组);
    // At a height of 700 the tab control is 663 tall.
    EXPECT_EQ(c.height(选择夹1), 700 - 37);
    // At a width of 1114 the player is 895 wide and, on the next line, 642 tall.
    EXPECT_EQ(c.width(超文本浏览框1), 1114 - 219);
    EXPECT_EQ(c.height(超文本浏览框1), 700 - 58);
    EXPECT_EQ(c.width(标签_当前位置), 1114 - 219);
    // The tab control keeps a fixed width of 234 whatever the window's width.
    EXPECT_EQ(c.width(选择夹1), 234);
    // The download page follows the tab control's height, 663 here.
    EXPECT_EQ(qt.view().tabs()->page(2)->height(), 700 - 37);
}

// The built-in text is run through gbkToUtf8Lossy and the resulting UTF-8 is read into a QUrl, so
// these tests compare with the address as the viewer would form it.
QUrl builtinAddress(const BuiltinText& text) {
    return QUrl(QString::fromStdString(gbkToUtf8Lossy(loadBuiltinText(text))));
}

TEST_F(ViewerWindow, StartsUpWithTheStartPageTheDownloadAreaThePromptAndAHiddenBadge) {
    qt.forwardEventsTo(qt.dispatch());
    // start() runs the whole start-up path with events going to the dispatch, as in the
    // application.
    qt.dispatch().start();

    EXPECT_TRUE(qt.view().isVisible());
    EXPECT_TRUE(qt.view().acceptDrops());
    EXPECT_EQ(qt.view().tabs()->currentIndex(), 2);
    // requestedUrl is the address asked for, so this holds whether or not the page has finished
    // loading.
    EXPECT_EQ(qt.view().browser(超文本浏览框1)->page()->requestedUrl(),
              builtinAddress(builtin::startPageAddress()));
    EXPECT_EQ(qt.view().browser(超文本浏览框2)->page()->requestedUrl(),
              builtinAddress(builtin::downloadAreaAddress()));
    // Fatal, because window() is used on the next line.
    ASSERT_TRUE(qt.prompt().exists());
    EXPECT_TRUE(qt.prompt().window()->isVisible());
    ASSERT_TRUE(qt.badge().exists());
    // The badge is built at start-up but stays hidden.
    EXPECT_FALSE(qt.badge().window()->isVisible());
    EXPECT_EQ(qt.viewer().controls.timerPeriod(时钟_文本变色), 500);
    // Laid out for the shown size.
    EXPECT_EQ(qt.viewer().controls.left(图片框_整体分组), qt.view().width() - 303);
}

// The start-up makes the main window's and the prompt's native windows ahead,
// in its pause. The controls, on each tab, stay drawn in the main window's.
TEST_F(ViewerWindow, TheStartUpGivesNoControlANativeWindowOfItsOwn) {
    qt.forwardEventsTo(qt.dispatch());
    qt.dispatch().start();
    // A visible prompt shows that start-up has run through.
    ASSERT_TRUE(qt.prompt().window()->isVisible());
    // Each tab in turn is made current so its page's widgets are shown before they are checked.
    for (int tab : {0, 1, 2}) {
        qt.viewer().controls.setCurrentTab(tab);
        for (const QWidget* w : qt.view().findChildren<QWidget*>()) {
            // Top-level windows may have native handles; any other widget must report an
            // internalWinId of 0, meaning no native window was created for it.
            if (!w->isWindow()) {
                EXPECT_EQ(w->internalWinId(), 0u) << qPrintable(w->objectName()) << " on " << tab;
            }
        }
    }
}

// Text from a catalog or a server is shown as it stands, never read as markup:
// every label lays out each character of such a text.
TEST_F(ViewerWindow, EveryLabelShowsItsTextAsItStands) {
    // Holds bold, line-break and image tags, which rich text rendering would hide or replace.
    const QString markup = QStringLiteral("<b>直通车</b>入门<br><img src=\"x\">");
    qt.prompt().load();  // a window of the main window's
    // Loading the prompt first puts its labels among the main window's descendants, so they are
    // checked too.
    const QList<QLabel*> labels = qt.view().findChildren<QLabel*>();
    // A lower bound, so a missing label fails while extra labels do not.
    ASSERT_GE(labels.size(),
              15);  // the main window's eleven, the download status, the prompt's three
    for (QLabel* label : labels) {
        if (qobject_cast<ElidedLabel*>(label) != nullptr) {
            continue;  // cuts what does not fit, by design
        }
        SCOPED_TRACE(label->objectName().toStdString());
        label->setText(markup);
        // The text must come back unchanged, tags included.
        EXPECT_EQ(label->text(), markup);
        // The size hint must be at least as wide as the whole raw string including its tags;
        // rendered as rich text the tags would vanish and the hint would be narrower.
        EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(markup));
    }
    // The same markup set through Controls must also round-trip unchanged.
    qt.viewer().controls.setCaption(标签_当前位置, markup.toStdString());
    EXPECT_EQ(qt.viewer().controls.caption(标签_当前位置), markup.toStdString());
}

// Closes the dialog of type D once it shows and tells whose it was.
template <typename D>
std::unique_ptr<QTimer> closeWhenShown(QWidget*& owner) {
    // whenShown gives back a timer that watches for a dialog of type D; when it appears, its
    // parent is recorded through the caller's pointer and the dialog is rejected so the call that
    // opened it can return. The caller's pointer must outlive the returned timer.
    return testing::whenShown<D>([&owner](D& dialog) {
        owner = dialog.parentWidget();
        dialog.reject();
    });
}

// The main window owns them: they are centred on it and kept above it.
TEST_F(ViewerWindow, TheMessageBoxesAndTheOpenDialogBelongToTheMainWindow) {
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    QWidget* owner = nullptr;
    // Armed before the call so it can close the file dialog the call opens; once rejected, the
    // call yields no path.
    auto closer = closeWhenShown<QFileDialog>(owner);
    EXPECT_EQ(qt.viewer().dialogs.openCatalogFile("/tmp/课程.lt"), std::nullopt);
    EXPECT_EQ(owner, &qt.view());

    owner = nullptr;
    // Assigning replaces and destroys the first closer, so only a message box is watched from here
    // on.
    closer = closeWhenShown<QMessageBox>(owner);
    qt.viewer().dialogs.message("左侧资源区", "手动载入提示！", MessageIcon::None);
    EXPECT_EQ(owner, &qt.view());
}

// Renders the widget itself, not the screen, and reports whether any pixel is within a summed RGB
// distance under 40 of the colour. For the frame blue (123,158,189), a pixel of (120,160,190)
// differs by 3+2+1=6 and matches.
bool showsColour(QWidget* w, QColor colour) {
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                40) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(ViewerWindow, TheFlatLookFramesControlsInItsBlueAndTextColoursShow) {
    // The look is applied before the window is shown, as at start-up.
    applyFlatLook();
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    qt.viewer().controls.setTextColour(编辑框_文件名, 0x0000ff);  // red
    // The label needs text, since only drawn text can show its colour.
    qt.viewer().controls.setCaption(标签_滚动广告, "公告");
    qt.viewer().controls.setTextColour(标签_滚动广告, 0xff0000);  // blue
    // 0x0000ff was set and Qt::red is looked for: colour values here keep red in the lowest byte
    // and blue in the highest.
    EXPECT_TRUE(showsColour(named(编辑框_文件名), Qt::red));
    EXPECT_TRUE(showsColour(named(标签_滚动广告), Qt::blue));
    // The flat look's frame blue, looked for on a button, an edit box and the tab bar.
    const QColor frame(123, 158, 189);
    EXPECT_TRUE(showsColour(named(按钮_打开文件), frame));
    EXPECT_TRUE(showsColour(named(编辑框_查找内容), frame));
    EXPECT_TRUE(showsColour(qt.view().tabs()->tabBar(), frame));
}

// A designed face this machine lacks gives way to the face the rest of the
// window shows.
TEST_F(ViewerWindow, ADesignedFaceThatIsMissingFallsBackToTheViewersFace) {
    qt.viewer().controls.setFont(编辑框_文件名,
                                 Font{.face = "宋体", .pointSize = 9, .bold = false});
    // QFontInfo gives the family actually used after fallback, not the one asked for, so both
    // sides are compared as resolved.
    EXPECT_EQ(QFontInfo(named(编辑框_文件名)->font()).family().toStdString(),
              QFontInfo(QApplication::font()).family().toStdString());
}

// Counts the paints of a widget that reach into an area of it.
class PaintsInto : public QObject {
public:
    // The filter stays installed for the counter's lifetime; Qt drops an event filter on its own
    // when the filter object is destroyed.
    PaintsInto(QWidget* widget, QRect area) : area_(area) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Counts paint events whose region touches the area and returns false, so painting still goes
    // ahead.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            static_cast<QPaintEvent*>(event)->region().intersects(area_)) {
            ++count;
        }
        return false;
    }

private:
    // In the watched widget's own coordinates.
    QRect area_;
};

// Twice a second the path box's text changes colour. Under the flat look the
// box alone is drawn again, and what the screen shows of it is what it draws.
TEST_F(ViewerWindow, APathBoxColourStepDrawsTheBoxAloneAndAllOfIt) {
    applyFlatLook();
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    // Lets the paints from showing the window settle before the counters are installed, so they
    // count only what the colour steps cause.
    QTest::qWait(200);
    QWidget* box = named(编辑框_文件名);
    QWidget* picture = box->parentWidget();
    // The box's rectangle in the top-level window's coordinates, needed both for the window's
    // counter and for the screen grab.
    const QRect boxInWindow(box->mapTo(&qt.view(), QPoint()), box->size());
    const PaintsInto boxPaints(box, box->rect());
    // The parent is watched over the box's geometry, which is in the parent's coordinates.
    const PaintsInto pictureBeneath(picture, box->geometry());
    const PaintsInto windowBeneath(&qt.view(), boxInWindow);
    // Each of the three colours must cause at least one paint of the box within three seconds.
    for (Colour colour : {0x0000ffu, 0x008000u, 0xff0000u}) {
        const int before = boxPaints.count;
        qt.viewer().controls.setTextColour(编辑框_文件名, colour);
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxPaints.count > before; }, 3000));
    }
    // A short wait so any late repaint of the parent or window under the box would be counted
    // before the checks.
    QTest::qWait(100);
    EXPECT_EQ(pictureBeneath.count, 0);
    EXPECT_EQ(windowBeneath.count, 0);
    // Grabs what the screen really shows at the box; both images are converted to RGB32 so a
    // difference in format or alpha cannot make them unequal.
    const QImage onScreen = QGuiApplication::primaryScreen()
                                ->grabWindow(qt.view().winId(), boxInWindow.x(), boxInWindow.y(),
                                             boxInWindow.width(), boxInWindow.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, box->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Every window that opens applies the look again; the widgets already shown
// keep theirs and are not restyled each time.
// The web engine starts in the start-up's pause. An address given before
// waits for it, and of several only the last is opened.
TEST_F(ViewerWindow, AddressesGivenBeforeTheWebEngineStartsOpenOnceItHasStarted) {
    const QString second = QStringLiteral("data:text/html,<p>second</p>");
    QWebEngineView* player = qt.view().browser(超文本浏览框1);
    QSignalSpy started(player, &QWebEngineView::loadStarted);
    QSignalSpy loaded(player, &QWebEngineView::loadFinished);
    // Two addresses are given while the engine is not running; only the second may be opened once
    // it starts.
    qt.viewer().browsers.navigate(超文本浏览框1, "");
    qt.viewer().browsers.navigate(超文本浏览框1, second.toStdString());
    // Even with pending events processed, nothing starts loading before the engine does.
    QCoreApplication::processEvents();
    EXPECT_EQ(started.count(), 0);

    qt.startWebEngine();
    ASSERT_TRUE(loaded.wait(20000));
    // Exactly one load ran, and it was for the last address.
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(player->url(), QUrl(second));
    // What is set up on the engine was set up when it started.
    EXPECT_FALSE(
        player->settings()->testAttribute(QWebEngineSettings::PlaybackRequiresUserGesture));
    EXPECT_TRUE(player->settings()->testAttribute(QWebEngineSettings::FullScreenSupportEnabled));
}

// Writing a page needs the engine: it starts then, opens what was given
// before, and the page written replaces it as it always did.
TEST_F(ViewerWindow, APageWrittenBeforeTheWebEngineStartsIsShown) {
    qt.viewer().browsers.navigate(超文本浏览框1, "data:text/html,<p>given</p>");
    // Writing a page is what starts the engine here; the written page then replaces the address
    // given before it.
    qt.viewer().browsers.document(超文本浏览框1)->write("<p>written</p>");
    QWebEnginePage* page = qt.view().browser(超文本浏览框1)->page();
    // pageHtml may have no answer; value_or turns that into an empty string, so polling simply
    // continues.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return testing::pageHtml(page).value_or(QString()).contains("written"); }, 20000));
}

TEST_F(ViewerWindow, TheFlatLookAppliedAgainRestylesNothing) {
    applyFlatLook();
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    // Counts StyleChange events on whatever it is installed on, letting them through.
    struct StyleChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::StyleChange ? 1 : 0;
            return false;
        }
    } changes;
    // Installed after the first application of the look, so only restyling from the second
    // application or the new window is counted.
    named(按钮_打开文件)->installEventFilter(&changes);
    applyFlatLook();
    // Opening the prompt, another window, must not restyle widgets already shown either.
    qt.prompt().load();
    EXPECT_EQ(changes.count, 0);
    EXPECT_TRUE(showsColour(named(按钮_打开文件), QColor(123, 158, 189)));
}

// Drops a file on a widget as the platform would: enter, move, drop.
bool dropFile(QWidget* target, const QString& path) {
    // Lives on the stack: sendEvent delivers each event synchronously, so the data outlives every
    // use.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());  // as file managers offer it too
    // The drop point is the middle of the target.
    const QPointF at(target->width() / 2, target->height() / 2);
    // Enter, move and drop are sent in the order a real drag produces them, since handlers may
    // accept a drop only after accepting the enter and move.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // True only when whoever handled the drop accepted it.
    return drop.isAccepted();
}

// Records every drag event that reaches the page.
constexpr char kDragRecordingPage[] = R"(<html><body style="margin:0;height:100vh"><script>
window.seen = [];
for (const type of ["dragenter", "dragover", "dragleave", "drop"])
    document.addEventListener(type, () => seen.push(type), true);
</script></body></html>)";

// What the page has seen so far. The script goes to the page after the input
// sent before it, so whatever reached the page is in the answer.
std::string dragsSeenBy(QWebEngineView* browser) {
    // Joins the page's recorded event types with commas. A missing script result turns into an
    // empty string, so an empty answer means both nothing seen and no answer.
    return testing::scriptResult(browser->page(), QStringLiteral("seen.join()"))
        .value_or(QVariant())
        .toString()
        .toStdString();
}

TEST_F(ViewerWindow, FilesDroppedOnThePlayerOrThePathBoxReachTheWindowOnceDropsAreAccepted) {
    QWebEngineView* player = qt.view().browser(超文本浏览框1);
    qt.view().show();
    // The spy exists before setHtml so the load's finish cannot be missed.
    QSignalSpy loaded(player, &QWebEngineView::loadFinished);
    player->setHtml(QString::fromUtf8(kDragRecordingPage));
    ASSERT_TRUE(loaded.wait(20000));
    // The web view's focus proxy is the child that receives its input, so drops are sent there, as
    // the platform would send them.
    QWidget* page = player->focusProxy();
    ASSERT_NE(page, nullptr);
    QSignalSpy dropped(&qt.view(), &MainWindowView::filesDropped);

    // Before the window accepts drops, the drop is refused and nothing is reported.
    EXPECT_FALSE(dropFile(page, QStringLiteral("/tmp/课程.lt")));
    EXPECT_EQ(dropped.count(), 0);

    // From here the window takes drops, including those on the player.
    qt.viewer().window.acceptDrops();
    EXPECT_TRUE(dropFile(page, QStringLiteral("/tmp/课程.lt")));
    ASSERT_EQ(dropped.count(), 1);
    // The signal carries the dropped paths as a string list of local file paths.
    EXPECT_EQ(dropped.at(0).at(0).toStringList(), QStringList{QStringLiteral("/tmp/课程.lt")});
    // Neither drop reached the page, which would open the file in its place.
    EXPECT_EQ(dragsSeenBy(player), "");

    QWidget* pathBox = named(编辑框_文件名);
    const std::string before = qt.viewer().controls.caption(编辑框_文件名);
    // The path box also hands its drops to the window instead of handling them itself.
    EXPECT_TRUE(dropFile(pathBox, QStringLiteral("/tmp/另一个.lt")));
    ASSERT_EQ(dropped.count(), 2);
    EXPECT_EQ(dropped.at(1).at(0).toStringList(), QStringList{QStringLiteral("/tmp/另一个.lt")});
    // The box's caption stays as it was, although the drop also offered the path as text.
    EXPECT_EQ(qt.viewer().controls.caption(编辑框_文件名), before);
}

// Performs `event` on the widget as the user or the widget itself would.
void perform(QWidget* widget, ControlEvent event) {
    // Buttons are clicked, a release is a mouse click, tree and tab events are emitted directly on
    // their signals, tab choice naming page 1, and a key press is Return.
    switch (event) {
        case ControlEvent::Clicked:
            qobject_cast<QPushButton*>(widget)->click();
            break;
        case ControlEvent::Released:
            QTest::mouseClick(widget, Qt::LeftButton);
            break;
        case ControlEvent::DoubleClicked:
            emit qobject_cast<CatalogTreeView*>(widget)->itemDoubleClicked();
            break;
        case ControlEvent::SelectionMoved:
            emit qobject_cast<CatalogTreeView*>(widget)->itemSelectionChanged();
            break;
        case ControlEvent::TabChosen:
            emit qobject_cast<TabControl*>(widget)->pageChosenByUser(1);
            break;
        case ControlEvent::KeyPressed:
            QTest::keyClick(widget, Qt::Key_Return);
            break;
    }
}

// Every event the design table lists reaches the dispatch as that control's,
// and nothing else is reported with it: a new row needs no change here.
TEST_F(ViewerWindow, EveryEventTheTableListsIsReportedForItsControlAndNothingElse) {
    testing::RecordedEvents recorded;
    // Reports go to the recorder instead of the dispatch, so each one can be checked.
    qt.forwardEventsTo(recorded);
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    int performed = 0;
    for (const ControlDesign& d : mainWindowDesign()) {
        for (ControlEvent event : kEveryControlEvent) {
            // Only the events this row of the table lists are performed.
            if (!d.events.has(event)) {
                continue;
            }
            SCOPED_TRACE(d.name);
            // Cleared for each event so that only this event's reports are compared.
            recorded.clear();
            perform(named(d.id), event);
            // A key report carries the Enter key code; every other report carries 0.
            const int key = event == ControlEvent::KeyPressed ? kEnterKeyCode : 0;
            EXPECT_EQ(recorded.controlEvents,
                      (std::vector<testing::RecordedEvents::ControlReport>{{d.id, event, key}}));
            // Exactly one report of any kind, so a second report for the same action fails.
            EXPECT_EQ(recorded.total(), 1u);
            ++performed;
        }
    }
    // Keeps an empty design table from passing with nothing checked.
    EXPECT_GT(performed, 0);
    // A period of 10 must make the ticker's timer report within two seconds.
    qt.viewer().controls.setTimerPeriod(时钟_滚动公告, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorded.timers.empty(); }, 2000));
}

// The keys the key table does not give a control stay the control's own:
// typing, moving, leaving a box. Enter is told only where the table says.
TEST_F(ViewerWindow, KeysBeyondTheTableAreNotReported) {
    testing::RecordedEvents recorded;
    qt.forwardEventsTo(recorded);
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    for (const ControlDesign& d : mainWindowDesign()) {
        QWidget* widget = named(d.id);
        // Rows without a widget of that name, such as timers, have nothing to type into.
        if (widget == nullptr) {
            continue;
        }
        SCOPED_TRACE(d.name);
        const bool reportsKeys = d.events.has(ControlEvent::KeyPressed);
        // Typing, a function key, moving and leaving keys, sent to every control.
        std::vector<Qt::Key> keys{Qt::Key_Escape, Qt::Key_A, Qt::Key_5, Qt::Key_F5, Qt::Key_Home};
        if (!reportsKeys) {
            // Return is tried only where the table gives the control no key reports.
            keys.push_back(Qt::Key_Return);
        }
        for (Qt::Key key : keys) {
            recorded.clear();
            QTest::keyClick(widget, key);
            // No report of any kind may follow; the failing key is named.
            EXPECT_EQ(recorded.total(), 0u) << QKeySequence(key).toString().toStdString();
        }
    }
}

// Each chord of the key table pressed in the main window and in the full-screen
// window: its shortcut where it acts, nothing where it does not, and nothing else.
TEST_F(ViewerWindow, EachShortcutIsReportedWhereItActsAndNothingElse) {
    testing::RecordedEvents recorded;
    qt.forwardEventsTo(recorded);
    qt.view().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers kCtrlPad = Qt::ControlModifier | Qt::KeypadModifier;
    // The table's chords, including keypad and shifted forms, followed by three that must never
    // report.
    const QKeyCombination chords[] = {
        QKeyCombination(kCtrl, Qt::Key_F),
        QKeyCombination(Qt::Key_F3),
        QKeyCombination(kCtrl, Qt::Key_Equal),
        QKeyCombination(kCtrl | Qt::ShiftModifier, Qt::Key_Plus),
        QKeyCombination(kCtrlPad, Qt::Key_Plus),
        QKeyCombination(kCtrl, Qt::Key_Minus),
        QKeyCombination(kCtrlPad, Qt::Key_Minus),
        QKeyCombination(kCtrl, Qt::Key_0),
        QKeyCombination(kCtrlPad, Qt::Key_0),
        QKeyCombination(Qt::Key_Escape),
        QKeyCombination(Qt::Key_F11),
        // Not chords of the table: typed, or the system's.
        QKeyCombination(Qt::Key_F),
        QKeyCombination(Qt::Key_0),
        QKeyCombination(Qt::AltModifier, Qt::Key_F3),
    };
    // The key codes that produced a shortcut in either window, checked against the key table at
    // the end.
    std::set<int> covered;
    const auto walk = [&](QWidget* target, KeyWindow where) {
        for (QKeyCombination chord : chords) {
            SCOPED_TRACE(QKeySequence(chord).toString().toStdString());
            const QKeyEvent press(QEvent::KeyPress, chord.key(), chord.keyboardModifiers());
            // Every chord, in the table or not, must map to a key code, or its expectation cannot
            // be worked out.
            const std::optional<int> code = windowsKeyCode(press);
            ASSERT_TRUE(code);
            const bool control = chord.keyboardModifiers().testFlag(Qt::ControlModifier);
            const bool alt = chord.keyboardModifiers().testFlag(Qt::AltModifier);
            // Alt chords expect nothing; for the rest, shortcutOf decides from the code, Ctrl and
            // the window, and may also give nothing.
            const std::optional<Shortcut> expected =
                alt ? std::nullopt : shortcutOf(*code, control, where);
            recorded.clear();
            QTest::keyClick(target, chord.key(), chord.keyboardModifiers());
            EXPECT_EQ(recorded.shortcuts,
                      expected ? std::vector{*expected} : std::vector<Shortcut>{});
            // Nothing besides the expected shortcut may be reported.
            EXPECT_EQ(recorded.total(), recorded.shortcuts.size());
            if (expected) {
                covered.insert(*code);
            }
        }
    };
    // Chords in the main window are sent to the first tree.
    walk(named(树型框1), KeyWindow::Main);
    qt.fullScreen().enter();
    ASSERT_NE(qt.fullScreen().window(), nullptr);
    // In full screen they go to the player's focus proxy, which receives its input.
    walk(qt.view().browser(超文本浏览框1)->focusProxy(), KeyWindow::FullScreen);
    qt.fullScreen().leave();
    // Every key of the shortcut table must act in at least one of the two windows.
    for (const ShortcutKey& key : kShortcutKeys) {
        EXPECT_TRUE(covered.contains(key.keyCode)) << key.keyCode;
    }
}

// Built when it is loaded, or ahead of it while nothing shows it: the same
// window with the same buttons, and no prompt until it is loaded.
TEST_F(ViewerWindow, EachPromptButtonIsReportedAsItself) {
    // Once built when loaded and once prepared ahead of loading; both must give the same window
    // and buttons.
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared" : "built at load");
        // A fresh prompt each pass, destroyed at the end of the pass.
        QtRecommendationPrompt prompt(&qt.view());
        testing::RecordedEvents recorded;
        prompt.forwardTo(recorded);
        if (prepared) {
            prompt.prepare();
            // Preparing must not count as existing nor show any dialog.
            EXPECT_FALSE(prompt.exists());
            for (QWidget* w : QApplication::topLevelWidgets()) {
                EXPECT_FALSE(qobject_cast<QDialog*>(w) && w->isVisible());
            }
        }
        prompt.load();
        ASSERT_TRUE(prompt.exists());
        EXPECT_TRUE(prompt.window()->isVisible());
        // The loaded prompt has exactly three push buttons.
        EXPECT_EQ(prompt.window()->findChildren<QPushButton*>().size(), 3);
        for (const PromptControlDesign& d : promptDesign()) {
            if (d.kind == ControlKind::Button) {
                // Each button row of the prompt design is clicked through the widget named from
                // it, and must report its own id.
                prompt.window()->findChild<QPushButton*>(qtext(d.name))->click();
                ASSERT_FALSE(recorded.promptButtons.empty()) << d.name;
                EXPECT_EQ(recorded.promptButtons.back(), d.id) << d.name;
            }
        }
        EXPECT_EQ(recorded.promptButtons.size(), 3u);
    }
}

TEST_F(ViewerWindow, ClosingTheWindowEndsTheProcessWithCodeZero) {
    // The threadsafe style runs the statement in a freshly executed copy of this binary, so main's
    // toolkit setup runs again there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Closing the view must end the child with code 0; the stderr line is reached only if closing
    // returns, and then the process does not exit as required. The empty pattern matches any
    // output.
    EXPECT_EXIT(
        {
            qt.forwardEventsTo(qt.dispatch());
            qt.view().show();
            qt.prompt().load();
            (void)QTest::qWaitForWindowExposed(&qt.view());
            qt.view().close();
            std::fputs("still running\n", stderr);
        },
        ::testing::ExitedWithCode(0), "");
}

// Adds a loopback server with a download page and three catalogs, starts the web engine and loads
// that page into the download area before each test.
class Downloading : public ViewerWindow {
protected:
    Downloading() {
        // The links' ids c, b and s are what click() uses; the long name is percent-encoded here
        // and in the served path so the two match.
        server.answer("/download/index.html",
                      {"text/html; charset=utf-8",
                       "<a id='c' href='/catalogs/demo.lt'>课程</a>"
                       "<a id='b' href='/catalogs/broken.lt'>坏的</a>"
                       "<a id='s' href='/catalogs/" +
                           kLongName.toUtf8().toPercentEncoding() + "'>慢的</a>"});
        server.answer("/catalogs/demo.lt", {"application/octet-stream", catalog});
        server.answer("/catalogs/broken.lt",
                      {"application/octet-stream", QByteArray(100, 'x'), 100000, true});
        server.answer("/catalogs/" + kLongName.toUtf8().toPercentEncoding(),
                      {"application/octet-stream", QByteArray(400 * 1024, 'y'), -1, true});
        qt.startWebEngine();
        qt.view().show();
        // The spy is made before setUrl so the finish of this load is not missed.
        QWebEngineView* browser = qt.view().browser(超文本浏览框2);
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        browser->setUrl(QUrl(server.url("/download/index.html")));
        EXPECT_TRUE(loaded.wait(20000));
    }

    // Clicks a link of the download area as the user would.
    void click(const char* id) {
        // Runs a click on the link in the page; the script runs asynchronously, so tests wait on
        // signals or polls afterwards.
        qt.view()
            .browser(超文本浏览框2)
            ->page()
            ->runJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(id));
    }

    QString status() { return qt.downloads().message()->text(); }
    // Visibility relative to the status widget, so the answer does not depend on the window being
    // on screen.
    bool shows(QWidget* part) { return part->isVisibleTo(qt.downloads().status()); }

    // Longer than the file-name line can show, so it exercises cutting.
    const QString kLongName =
        QStringLiteral("淘宝大学二〇二六年春季全部课程（直通车、钻展、数据分析与店铺运营）合集.lt");
    // The length 18 is given explicitly so the bytes after the embedded zero are kept; repeated
    // 1000 times it gives 18000 bytes.
    const QByteArray catalog = QByteArray("LT\0\x01 catalog bytes", 18).repeated(1000);
    testing::LoopbackHttpServer server;
};

TEST_F(Downloading, ACatalogLandsInTheDownloadFolderUnderAUniqueName) {
    QSignalSpy finished(&qt.downloads(), &Downloads::finished);
    click("c");
    ASSERT_TRUE(finished.wait(20000));
    // The first download keeps the link's file name inside the download folder, and the signal
    // carries that path.
    const QString first = downloads.filePath("demo.lt");
    EXPECT_EQ(finished.at(0).at(0).toString(), first);
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), catalog);
    EXPECT_EQ(status(), QStringLiteral("已下载"));
    EXPECT_EQ(qt.downloads().fileName()->text(), QStringLiteral("demo.lt"));
    EXPECT_FALSE(qt.downloads().status()->isHidden());

    click("c");
    ASSERT_TRUE(finished.wait(20000));
    // The same name again becomes demo (1).lt, while the first file stays.
    EXPECT_EQ(finished.at(1).at(0).toString(), downloads.filePath("demo (1).lt"));
    EXPECT_TRUE(QFile::exists(first));
}

TEST_F(Downloading, ASlowDownloadShowsItsProgressAndCancellingLeavesNoFile) {
    click("s");
    QProgressBar* bar = qt.downloads().progress();
    // Waits until the transfer is under way; the next check needs it still short of 100.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0; }, 20000)) << status().toStdString();
    EXPECT_LT(bar->value(), 100);
    EXPECT_EQ(status(), QStringLiteral("正在下载"));
    // While downloading, progress and cancel are shown and the load button is not.
    EXPECT_TRUE(shows(bar));
    EXPECT_TRUE(shows(qt.downloads().cancelButton()));
    EXPECT_FALSE(shows(qt.downloads().loadButton()));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    // The screen reader sees a progress bar with the same value as the bar.
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), bar->value());

    // The whole name is there for the tooltip and the screen reader; the line
    // shows what fits.
    ElidedLabel* name = qt.downloads().fileName();
    EXPECT_EQ(name->text(), kLongName);
    EXPECT_EQ(name->toolTip(), kLongName);
    EXPECT_EQ(name->accessibleName(), kLongName);
    // The label is narrower than the whole name, so what it shows is cut.
    EXPECT_LT(name->width(), name->fontMetrics().horizontalAdvance(kLongName));
    // The status area ends inside the window's width.
    EXPECT_LE(qt.downloads().status()->geometry().right(), qt.view().width());

    EXPECT_EQ(qt.downloads().cancelButton()->text(), QStringLiteral("取消下载"));
    qt.downloads().cancelButton()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == QStringLiteral("下载已取消"); }, 10000))
        << status().toStdString();
    EXPECT_FALSE(shows(qt.downloads().cancelButton()));
    // Waits until the folder holds no files, hidden ones included.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return downloads.isEmpty(QDir::Files | QDir::Hidden); }, 5000))
        << downloads.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

TEST_F(Downloading, ACompleteDownloadOpensItsFolderOrGoesStraightIntoTheViewer) {
    QSignalSpy finished(&qt.downloads(), &Downloads::finished);
    click("c");
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(shows(qt.downloads().openFolderButton()));
    ASSERT_TRUE(shows(qt.downloads().loadButton()));
    EXPECT_FALSE(shows(qt.downloads().progress()));

    // Made before the click so it records what the open-folder button asks to open.
    testing::FileManagerStandIn fileManager;
    EXPECT_EQ(qt.downloads().openFolderButton()->text(), QStringLiteral("打开文件夹"));
    qt.downloads().openFolderButton()->click();
    // Exactly one URL is opened: the download folder itself.
    EXPECT_EQ(fileManager.opened, QList<QUrl>{QUrl::fromLocalFile(downloads.absolutePath())});

    QSignalSpy dropped(&qt.view(), &MainWindowView::filesDropped);
    EXPECT_EQ(qt.downloads().loadButton()->text(), QStringLiteral("载入目录"));
    // The load button reports the downloaded file through filesDropped, the same signal a drop
    // gives.
    qt.downloads().loadButton()->click();
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toStringList(), QStringList{downloads.filePath("demo.lt")});
}

TEST_F(Downloading, ABrokenTransferIsReportedAsFailedAndLeavesNoFile) {
    click("b");
    // Waits, for up to a minute, until the transfer is shown as under way before the server breaks
    // it off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status() == QStringLiteral("正在下载"); }, 60000))
        << status().toStdString();
    server.breakOffStalled();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return status().startsWith(QStringLiteral("下载失败")); }, 40000))
        << status().toStdString();
    EXPECT_FALSE(shows(qt.downloads().loadButton()));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return downloads.isEmpty(QDir::Files | QDir::Hidden); }, 5000))
        << downloads.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

TEST_F(Downloading, AnUnusableDownloadFolderIsReported) {
    // A plain file where the download folder should be, so the folder cannot be made there.
    QFile blocker(downloads.path());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    click("c");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return status().startsWith(QStringLiteral("下载失败")); }, 20000))
        << status().toStdString();
}

// With a.lt and a (1).lt present the next name is a (2).lt; a promised a (2).lt pushes it to a
// (3).lt; leading directories are dropped; an empty name becomes download.
TEST(UniqueDownloadPath, CountsPastExistingAndPromisedNames) {
    QTemporaryDir dir;
    // Opening for writing creates an empty file; the temporary QFile closes it when destroyed.
    QFile(dir.filePath("a.lt")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("a (1).lt")).open(QIODevice::WriteOnly);
    EXPECT_EQ(uniqueDownloadPath(QDir(dir.path()), "a.lt", {}), dir.filePath("a (2).lt"));
    EXPECT_EQ(uniqueDownloadPath(QDir(dir.path()), "a.lt", {dir.filePath("a (2).lt")}),
              dir.filePath("a (3).lt"));
    EXPECT_EQ(uniqueDownloadPath(QDir(dir.path()), "../../etc/b.lt", {}), dir.filePath("b.lt"));
    EXPECT_EQ(uniqueDownloadPath(QDir(dir.path()), "", {}), dir.filePath("download"));
}

}  // namespace
}  // namespace lantu::qt

int main(int argc, char** argv) {
    // A case that ctest kills for taking too long still shows how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        // Returns before any QApplication exists, so listing needs no display.
        return RUN_ALL_TESTS();
    }
    // The toolkit is set up before QApplication, which takes its argument count and arguments;
    // applicationCreated follows once the application exists.
    lantu::qt::ToolkitSetup toolkit(argv[0]);
    QApplication app(toolkit.argumentCount(), toolkit.arguments());
    toolkit.applicationCreated();
    return RUN_ALL_TESTS();
}
