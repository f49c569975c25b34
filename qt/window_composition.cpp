#include "qt/window_composition.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace lantu::qt {

namespace {

// Mesa's rasterisers name themselves in the renderer string. No OpenGL at all
// counts as software too: Qt Quick then has nothing else to draw with.
bool openGLIsSoftwareRasteriser() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        return true;
    }
    const QByteArray renderer(
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    return renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
           renderer.contains("Software Rasterizer");
}

}  // namespace

void avoidSoftwareOpenGLComposition() {
    if (openGLIsSoftwareRasteriser()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

}  // namespace lantu::qt
