#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>

#include "qt/application_setup.h"

// The toolkit set up as the viewer sets it up: the cases run on the
// composition the viewer takes on this machine.
int main(int argc, char** argv) {
    // A case that ctest kills for taking too long still shows how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery at build time) needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    lantu::qt::ToolkitSetup toolkit(argv[0]);
    QApplication app(toolkit.argumentCount(), toolkit.arguments());
    toolkit.applicationCreated();
    return RUN_ALL_TESTS();
}
