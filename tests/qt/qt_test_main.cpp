#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // The browser's own sandbox cannot start for root, as on build machines.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
