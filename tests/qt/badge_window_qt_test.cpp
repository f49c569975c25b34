#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "qt/qt_badge_window.h"
#include "viewer/badge_image.h"

namespace lantu {
namespace {

TEST(BadgeWindowQt, ATranslucentFramelessWindowOwnedByTheMainWindowShowingThePicture) {
    QWidget mainWindow;
    QtBadgeWindow badge(mainWindow);
    EXPECT_FALSE(badge.exists());
    badge.load();
    ASSERT_TRUE(badge.exists());
    badge.draw(badgeImage());

    QWidget* w = badge.window();
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->parentWidget(), &mainWindow);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w->windowType(), Qt::Tool);
    EXPECT_TRUE(w->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(w->size(), QSize(200, 200));
    EXPECT_FALSE(w->isVisible());  // until a lesson page is written

    badge.setVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(w->windowHandle()->format().hasAlpha());
    const QImage shown = w->grab().toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);        // the corners stay see-through
    EXPECT_EQ(qAlpha(shown.pixel(100, 100)), 255);  // the badge itself is opaque
    const QRgb shadow = shown.pixel(102, 190);      // the soft shadow is partly transparent
    EXPECT_GT(qAlpha(shadow), 0);
    EXPECT_LT(qAlpha(shadow), 255);

    badge.move(300, 250);
    EXPECT_EQ(badge.left(), 300);
    EXPECT_EQ(badge.top(), 250);
}

TEST(BadgeWindowQt, AnUndecodablePictureLeavesNoVisibleBadge) {
    QWidget mainWindow;
    QtBadgeWindow badge(mainWindow);
    badge.load();
    badge.draw("not a picture");
    EXPECT_EQ(badge.window()->size(), QSize(0, 0));
}

}  // namespace
}  // namespace lantu
