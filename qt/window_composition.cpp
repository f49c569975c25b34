#include "qt/window_composition.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace lantu::qt {

// Mesa's rasterisers name themselves in the renderer string. Without OpenGL
// Qt Quick has nothing else to draw with either.
bool namesSoftwareRasteriser(const QByteArray& renderer) {
    return renderer.isEmpty() || renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
           renderer.contains("Software Rasterizer");
}

QByteArray openGLRenderer() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        return {};
    }
    const QByteArray renderer(
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    return renderer;
}

void avoidSoftwareOpenGLComposition() {
    if (namesSoftwareRasteriser(openGLRenderer())) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

}  // namespace lantu::qt
