#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "qt/qt_viewer.h"
#include "viewer/badge_image.h"
#include "viewer/badge_placement.h"
#include "viewer/ticker.h"

namespace lantu::qt {
namespace {

using enum Control;

class FurnitureWiring : public ::testing::Test {
protected:
    FurnitureWiring() : qt(state, catalogTree, resultsTree, downloadFolder.path()) {
        qt.forwardEventsTo(qt.dispatch());
        qt.view().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&qt.view()));
    }

    QWidget* widget(Control c) { return qt.view().widget(c); }

    // Where the badge belongs for the main window's frame now, on this screen.
    QPoint badgePlaceFor(int offset, int threshold) {
        const QRect frame = qt.view().frameGeometry();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        int left = frame.x() + frame.width() - offset;
        int top = frame.y() + 100;
        left = left > screen.width() - threshold ? screen.width() - offset : left;
        top = top > screen.height() - 150 ? screen.height() - 180 : top;
        return {left <= 30 ? 30 : left, top <= 30 ? 30 : top};
    }

    bool badgeReaches(QPoint place) {
        return QTest::qWaitFor([&] { return qt.badge().window()->pos() == place; }, 3000);
    }

    QTemporaryDir downloadFolder;
    SharedState state;
    CatalogTree catalogTree;
    CatalogTree resultsTree;
    QtViewer qt;
};

TEST_F(FurnitureWiring, TheBadgeFollowsTheMainWindowAndTheCatalogToggle) {
    qt.badge().load();
    qt.badge().draw(badgeImage());
    placeBadgeForCurrentState(qt.viewer());

    qt.view().move(100, 120);
    EXPECT_TRUE(badgeReaches(badgePlaceFor(230, 200))) << qt.badge().window()->x();
    qt.view().move(300, 600);  // near the screen's right and bottom edges
    EXPECT_TRUE(badgeReaches(badgePlaceFor(230, 200))) << qt.badge().window()->x();

    QTest::mouseClick(widget(按钮_隐藏目录), Qt::LeftButton);
    EXPECT_EQ(qobject_cast<QPushButton*>(widget(按钮_隐藏目录))->text(),
              QStringLiteral("显示目录"));
    EXPECT_TRUE(badgeReaches(badgePlaceFor(347, 317))) << qt.badge().window()->x();
    EXPECT_FALSE(widget(按钮_展开下载框)->isEnabled());
    EXPECT_FALSE(qt.badge().window()->isVisible());  // placed, not shown
}

TEST_F(FurnitureWiring, TheTickerRisesInsideItsViewportAndHoldsUnderThePointer) {
    state.announcementList = {"<b>ok</b>", "*", "go", "*"};  // the server's text, markup and all
    QLabel* label = qobject_cast<QLabel*>(widget(标签_滚动广告));
    QWidget* viewport = widget(图片框_滚动广告);
    ASSERT_EQ(label->parentWidget(), viewport);
    QCursor::setPos(qt.view().mapToGlobal(QPoint(5, 300)));
    QSignalSpy ticks(qt.view().findChild<QTimer*>(QStringLiteral("时钟_滚动公告")),
                     &QTimer::timeout);
    const auto tickMore = [&](int more) {
        const qsizetype until = ticks.count() + more;
        return QTest::qWaitFor([&] { return ticks.count() >= until; }, 5000);
    };

    // Well below its rest at 4, where it would hold anyway.
    qt.viewer().controls.setTimerPeriod(时钟_滚动公告, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->y() <= 30; }, 5000)) << label->y();
    EXPECT_EQ(label->text(), QStringLiteral("<b>ok</b>"));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QCursor::setPos(viewport->mapToGlobal(QPoint(2, 2)));
    ASSERT_TRUE(tickMore(3));
    const int held = label->y();
    ASSERT_TRUE(tickMore(10));
    EXPECT_EQ(label->y(), held);  // ten ticks would have lifted it ten pixels

    QTest::mouseClick(label, Qt::LeftButton);  // its link is "*": only the colour changes
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    QCursor::setPos(widget(标签_当前位置)->mapToGlobal(QPoint(2, 2)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->isHidden(); }, 3000));
    const QObjectList& siblings = qt.view().children();
    EXPECT_GT(siblings.indexOf(widget(标签_当前位置)), siblings.indexOf(widget(图片框_整体分组)));

    QCursor::setPos(qt.view().mapToGlobal(QPoint(5, 300)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->isVisible(); }, 3000));
    EXPECT_GT(siblings.indexOf(widget(图片框_整体分组)), siblings.indexOf(widget(标签_当前位置)));
}

}  // namespace
}  // namespace lantu::qt
