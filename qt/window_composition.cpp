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

// A display that cannot be opened is the application object's to report.
bool offersNoDirectRendering(xcb_connection_t* display) {
    return display != nullptr && xcb_connection_has_error(display) == 0 &&
           !xServerOffersDirectRendering(display);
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

// An X server whose last client leaves starts over, and a client that
// connects meanwhile may be turned away or never answered (Xvfb, Xvnc: no
// window manager holds them). So the display asked here stays open until the
// application object holds its own connection.
WindowComposition::WindowComposition()
    : display_(qtWillDrawOnX() ? xcb_connect(nullptr, nullptr) : nullptr),
      chosen_(offersNoDirectRendering(display_)) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (chosen_) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        openGLWithheld_ = qEnvironmentVariableIsEmpty(kGlIntegration);
    }
    if (openGLWithheld_) {
        qputenv(kGlIntegration, QByteArray("none"));
    }
}

WindowComposition::~WindowComposition() {
    closeDisplay();
}

void WindowComposition::closeDisplay() {
    if (display_ != nullptr) {
        xcb_disconnect(display_);
        display_ = nullptr;
    }
}

void WindowComposition::chooseOnceTheApplicationExists() {
    closeDisplay();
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
