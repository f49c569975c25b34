#include <gtest/gtest.h>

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
    QWidget* at(int x, int y) { return widgetUnder(window.mapToGlobal(QPoint(x, y))); }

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

}  // namespace
}  // namespace lantu
