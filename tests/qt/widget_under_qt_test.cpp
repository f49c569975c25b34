#include <gtest/gtest.h>

#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "qt/qt_pointer.h"

namespace lantu {
namespace {

// A breadcrumb partly under a larger panel, both children of one window.
class WidgetUnder : public ::testing::Test {
protected:
    WidgetUnder() : breadcrumb(&window), panel(&window), hidden(&window) {
        window.setGeometry(100, 100, 400, 200);
        breadcrumb.setGeometry(10, 40, 300, 13);
        panel.setGeometry(200, 0, 150, 58);
        hidden.setGeometry(250, 45, 5, 5);
        hidden.hide();
        panel.raise();  // stacking, bottom first: breadcrumb, hidden, panel
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget* at(int x, int y) { return widgetUnder(&window, QPoint(x, y)); }

    QWidget window, breadcrumb, panel, hidden;
};

TEST_F(WidgetUnder, TheSmallerWidgetBeneathIsFoundThroughTheLargerOne) {
    EXPECT_EQ(at(220, 45), &breadcrumb);  // panel on top, breadcrumb smaller and beneath
    EXPECT_EQ(at(252, 47), &breadcrumb);  // hidden widgets do not count
    EXPECT_EQ(at(220, 10), &panel);       // only the panel holds this point
    EXPECT_EQ(at(50, 45), &breadcrumb);
    EXPECT_EQ(at(50, 100), &window);
}

TEST_F(WidgetUnder, ALargerWidgetBeneathIsNotChosen) {
    breadcrumb.raise();
    EXPECT_EQ(at(220, 45), &breadcrumb);
    breadcrumb.setGeometry(10, 40, 300, 100);  // now larger than the panel
    panel.raise();
    EXPECT_EQ(at(220, 45), &panel);
}

// The pointer answers from the windows' own events, as the controls of the
// main window are named. It watches before the window shows, as the
// viewer's does.
struct WatchingPointer {
    QtPointer pointer;
};

class PointerOverControls : public WatchingPointer, public WidgetUnder {
protected:
    PointerOverControls() {
        breadcrumb.setObjectName(QStringLiteral("标签_当前位置"));
        panel.setObjectName(QStringLiteral("图片框_整体分组"));
    }
    void pointTo(int x, int y) { QCursor::setPos(window.mapToGlobal(QPoint(x, y))); }
    bool answers(std::optional<Control> control) {
        return QTest::qWaitFor([&] { return pointer.controlUnderPointer() == control; }, 3000);
    }
};

TEST_F(PointerOverControls, FollowsThePointerInAndOutOfTheWindow) {
    pointTo(220, 45);
    EXPECT_TRUE(answers(Control::标签_当前位置));
    pointTo(220, 10);
    EXPECT_TRUE(answers(Control::图片框_整体分组));
    pointTo(50, 100);
    EXPECT_TRUE(answers(std::nullopt));  // the window itself is no control
    pointTo(220, 45);
    ASSERT_TRUE(answers(Control::标签_当前位置));
    pointTo(-20, 45);
    EXPECT_TRUE(answers(std::nullopt));
}

TEST_F(PointerOverControls, FindsAControlThatMovedUnderAStillPointer) {
    pointTo(220, 10);
    ASSERT_TRUE(answers(Control::图片框_整体分组));
    breadcrumb.move(10, 5);  // no event of the pointer's follows
    EXPECT_EQ(pointer.controlUnderPointer(), Control::标签_当前位置);
}

TEST_F(PointerOverControls, SeesAWindowComeAndGoUnderAStillPointer) {
    pointTo(220, 45);
    ASSERT_TRUE(answers(Control::标签_当前位置));
    window.hide();
    EXPECT_TRUE(answers(std::nullopt));
    window.show();
    EXPECT_TRUE(answers(Control::标签_当前位置));
}

// X tells a window that maps under the pointer that the pointer entered it.
TEST_F(PointerOverControls, KnowsAPointerThatRestsWhereAWindowShows) {
    pointTo(-20, 45);
    ASSERT_TRUE(answers(std::nullopt));
    window.hide();
    QWidget later;
    later.setGeometry(window.geometry());
    QWidget breadcrumbThere(&later);
    breadcrumbThere.setObjectName(QStringLiteral("标签_当前位置"));
    breadcrumbThere.setGeometry(breadcrumb.geometry());
    pointTo(220, 45);  // where no window of ours is: nothing tells us
    later.show();
    EXPECT_TRUE(answers(Control::标签_当前位置));
    later.hide();
    window.show();
    EXPECT_TRUE(answers(Control::标签_当前位置));
}

// An open menu takes the pointer's events wherever it goes.
TEST_F(PointerOverControls, SeesThroughAnOpenMenuAndAfterItCloses) {
    QMenu menu;
    menu.addAction(QStringLiteral("复制"));
    pointTo(380, 150);
    ASSERT_TRUE(answers(std::nullopt));
    menu.popup(window.mapToGlobal(QPoint(390, 160)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    pointTo(220, 45);
    EXPECT_TRUE(answers(Control::标签_当前位置));
    menu.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.isHidden(); }, 3000));
    EXPECT_EQ(pointer.controlUnderPointer(), Control::标签_当前位置);
}

}  // namespace
}  // namespace lantu
