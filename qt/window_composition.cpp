#include "qt/window_composition.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace lantu::qt {

namespace {

// Mesa's rasteriser runs on the graphics card only through DRI3 or DRI2; an X
// server offering neither leaves it llvmpipe or softpipe.
bool xServerOffersDirectRendering(xcb_connection_t* connection) {
    bool offered = false;
    for (const char* name : {"DRI3", "DRI2"}) {
        const xcb_query_extension_cookie_t cookie =
            xcb_query_extension(connection, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
        offered = offered || (reply != nullptr && reply->present != 0);
        std::free(reply);
    }
    return offered;
}

// Qt draws on X unless it is told otherwise or a Wayland session is there.
bool qtWillDrawOnX() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        return platform.startsWith("xcb");
    }
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

bool displayHasNoDirectRendering() {
    if (!qtWillDrawOnX()) {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // A display that cannot be opened is the application object's to report.
    const bool none =
        xcb_connection_has_error(connection) == 0 && !xServerOffersDirectRendering(connection);
    xcb_disconnect(connection);
    return none;
}

// QT_XCB_GL_INTEGRATION is read when the application object opens the
// display; it is taken back then so that programs the viewer starts (the web
// browser of a link) do not inherit it.
constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";

}  // namespace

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

WindowComposition::WindowComposition() : chosen_(displayHasNoDirectRendering()) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (chosen_) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        openGLWithheld_ = qEnvironmentVariableIsEmpty(kGlIntegration);
    }
    if (openGLWithheld_) {
        qputenv(kGlIntegration, QByteArray("none"));
    }
}

void WindowComposition::chooseOnceTheApplicationExists() {
    if (openGLWithheld_) {
        qunsetenv(kGlIntegration);
        openGLWithheld_ = false;
    }
    if (chosen_) {
        return;
    }
    if (namesSoftwareRasteriser(openGLRenderer())) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    chosen_ = true;
}

}  // namespace lantu::qt
