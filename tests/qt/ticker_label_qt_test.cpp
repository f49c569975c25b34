#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "qt/ticker_label.h"

namespace lantu::qt {
namespace {

// A viewport holding a label that rises through it, as the ticker's does.
struct Viewport {
    Viewport(QPoint place, QLabel* l) : label(l) {
        window.setGeometry(QRect(place, QSize(120, 40)));
        area.setGeometry(5, 10, 100, 20);
        label->setParent(&area);
        label->setGeometry(3, 18, 90, 14);
        window.show();
    }
    QImage onScreen() const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(window.winId(), 0, 0, window.width(), window.height())
            .toImage();
    }
    QWidget window;
    QWidget area{&window};
    QLabel* label;
};

// What the screen shows of the ticker, as it rises and its text and colour
// change, is what a plain label shows in its place.
TEST(TickerLabel, ShowsOnScreenWhatAPlainLabelShows) {
    Viewport ticker(QPoint(20, 20), new TickerLabel(QStringLiteral("公告：课程更新"), nullptr));
    Viewport plain(QPoint(20, 120), new QLabel(QStringLiteral("公告：课程更新")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ticker.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain.window));

    // Both have changed on the screen, and the same way.
    const auto both = [&](auto change) {
        const QImage before = plain.onScreen();
        change(*ticker.label);
        change(*plain.label);
        return QTest::qWaitFor(
            [&] {
                const QImage shown = plain.onScreen();
                return shown != before && ticker.onScreen() == shown;
            },
            3000);
    };
    const auto colour = [](QColor c) {
        return [c](QLabel& l) {
            QPalette p = l.palette();
            p.setColor(QPalette::WindowText, c);
            l.setPalette(p);
        };
    };
    ASSERT_TRUE(both(colour(Qt::blue)));
    for (int step = 0; step < 24; ++step) {  // in, through the middle and partly out
        ASSERT_TRUE(both([](QLabel& l) { l.move(l.x(), l.y() - 1); })) << ticker.label->y();
        if (step == 10) {
            ASSERT_TRUE(both([](QLabel& l) { l.setText(QStringLiteral("Next: 新课上线")); }));
        }
        if (step == 16) {
            ASSERT_TRUE(both(colour(QColor(128, 0, 0))));
        }
    }
    EXPECT_TRUE(both([](QLabel& l) { l.setFont(QFont(l.font().family(), 15)); }));
}

}  // namespace
}  // namespace lantu::qt
