#include <gtest/gtest.h>

#include <QApplication>

#include "qt/application_setup.h"

// The toolkit set up as the viewer sets it up: the cases run on the
// composition the viewer takes on this machine.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    lantu::qt::prepareToolkit();
    QApplication app(argc, argv);
    lantu::qt::prepareApplication();
    return RUN_ALL_TESTS();
}
