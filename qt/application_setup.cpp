#include "qt/application_setup.h"

#include <QCoreApplication>

#include "qt/display.h"
#include "qt/look.h"
#include "qt/window_composition.h"

namespace lantu::qt {

void prepareToolkit() {
    allowBrowserEngineAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void prepareApplication() {
    avoidSoftwareOpenGLComposition();
    applyViewerFont();
}

}  // namespace lantu::qt
