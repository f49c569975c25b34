#include "qt/window_composition.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QQuickWindow>
#include <QString>

// Which composition the viewer takes, and that these tests run on it.
namespace lantu::qt {
namespace {

TEST(WindowComposition, ProcessorRasterisersAndNoOpenGLAreSoftwareAGpuIsNot) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(namesSoftwareRasteriser(QByteArray(c.renderer)), c.software) << c.renderer;
    }
}

// The test program set the toolkit up as the viewer does: where this
// machine's OpenGL is a rasteriser on the processor (Xvfb, CI), the cases
// draw the web views with the software scene graph, as users there get them.
TEST(WindowComposition, TheTestsComposeAsTheViewerDoesOnThisMachine) {
    const QByteArray renderer = openGLRenderer();
    const bool software = QQuickWindow::sceneGraphBackend() == QStringLiteral("software");
    EXPECT_EQ(software, namesSoftwareRasteriser(renderer)) << renderer.constData();
}

}  // namespace
}  // namespace lantu::qt
