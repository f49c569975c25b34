#pragma once

class QByteArray;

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
// composition. Call after the application object exists, before the first
// browser.
void avoidSoftwareOpenGLComposition();

}  // namespace lantu::qt
