#pragma once

class QByteArray;
struct xcb_connection_t;

namespace lantu::qt {

// Whether OpenGL's renderer string names a rasteriser that runs on the
// processor; an empty one (no OpenGL at all) counts as such too.
bool namesSoftwareRasteriser(const QByteArray& renderer);
// The renderer string of this machine's OpenGL, empty without OpenGL.
QByteArray openGLRenderer();

// Where OpenGL is only a software rasteriser (a virtual machine, a remote
// desktop, a machine without a GPU driver), Qt Quick's software scene graph
// draws the web views: with OpenGL, the whole main window would be composed
// again on the processor each time the ticker moves a pixel, and the web
// engine would keep a GPU process for nothing. A real GPU keeps the OpenGL
// composition.
//
// Made before the application object: where the X server offers no direct
// rendering at all (Xvfb, Xvnc, a remote X server), OpenGL could only be a
// software rasteriser, so the choice is made at once and Qt is kept from
// loading OpenGL (Mesa and its compiler) for the context the web engine would
// otherwise share. Elsewhere OpenGL itself is asked which renderer it has,
// once the application object exists.
class WindowComposition {
public:
    WindowComposition();
    ~WindowComposition();
    WindowComposition(const WindowComposition&) = delete;
    WindowComposition& operator=(const WindowComposition&) = delete;

    // Call after the application object exists, before the first browser.
    void chooseOnceTheApplicationExists();

private:
    void closeDisplay();

    xcb_connection_t* display_;
    bool chosen_ = false;
    bool openGLWithheld_ = false;
};

}  // namespace lantu::qt
