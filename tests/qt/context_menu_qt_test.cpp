#define QTEST_QPA_MOUSE_HANDLING
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <tuple>

#include "qt/qt_viewer.h"
#include "tests/qt/page_answer.h"
#include "viewer/context_menu.h"

namespace lantu {
namespace {

// Counts what reaches the page; the counts come back as "contextmenu,mousedown,keydown".
constexpr char kCountingPage[] = R"(<html><body style="margin:0;height:100vh"><script>
window.seen = {contextmenu: 0, mousedown: 0, keydown: 0};
for (const type of Object.keys(window.seen))
    document.addEventListener(type, () => ++window.seen[type], true);
</script></body></html>)";

QString runScript(QWebEngineView& view, const QString& script) {
    return testing::scriptResult(view.page(), script).value_or(QVariant()).toString();
}

QString pageCounts(QWebEngineView& view) {
    return runScript(view, "[seen.contextmenu, seen.mousedown, seen.keydown].join()");
}

// The player browser of the real window, covered as at start-up: before its
// first page, so that the render widget, which comes with the page, must be
// covered all the same.
class BrowserContextMenu : public ::testing::Test {
protected:
    BrowserContextMenu()
        : qt(state, catalogTree, resultsTree, downloadFolder.path()),
          view(*qt.view().browser(Control::超文本浏览框1)) {
        suppressContextMenu(qt.viewer(), Control::超文本浏览框1,
                            [this](int x, int y, int z) { presses.emplace_back(x, y, z); });
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.setHtml(kCountingPage);
        qt.view().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
        EXPECT_TRUE(loaded.wait(20000));
        renderWidget = view.focusProxy();
    }

    // Input reaches the page asynchronously; wait until `expected` shows.
    bool countsBecome(const QString& expected) {
        return QTest::qWaitFor([&] { return pageCounts(view) == expected; }, 5000);
    }

    QTemporaryDir downloadFolder;
    SharedState state;
    CatalogTree catalogTree;
    CatalogTree resultsTree;
    qt::QtViewer qt;
    QWebEngineView& view;
    std::vector<std::tuple<int, int, int>> presses;
    QWidget* renderWidget = nullptr;
};

TEST_F(BrowserContextMenu, RightClicksNeverReachThePageButLeftClicksAndKeysDo) {
    ASSERT_NE(renderWidget, nullptr);
    ASSERT_TRUE(findHook(state.hookTable, renderWidget));

    QTest::mouseClick(renderWidget, Qt::RightButton, {}, QPoint(30, 40));
    QTest::mouseClick(renderWidget, Qt::RightButton, {}, QPoint(60, 70));
    QTest::mouseClick(renderWidget, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_TRUE(countsBecome("0,1,0")) << pageCounts(view).toStdString();

    renderWidget->setFocus();
    QTest::keyClick(renderWidget, Qt::Key_A);
    EXPECT_TRUE(countsBecome("0,1,1")) << pageCounts(view).toStdString();
    EXPECT_EQ(pageCounts(view), "0,1,1");

    const std::vector<std::tuple<int, int, int>> expected{{30, 40, 0}, {60, 70, 0}};
    EXPECT_EQ(presses, expected);
}

TEST_F(BrowserContextMenu, TheMenuKeyReachesThePageButOpensNoMenu) {
    renderWidget->setFocus();
    QTest::keyClick(renderWidget, Qt::Key_Menu);
    EXPECT_TRUE(countsBecome("1,0,1")) << pageCounts(view).toStdString();
    // The page asks the view for its menu; the view shows none.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.lastContextMenuRequest() != nullptr; }, 5000));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace lantu
