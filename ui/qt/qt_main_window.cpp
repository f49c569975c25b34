/*
 * Forwards to the free function of the qt namespace, which the qualified call selects over this
 * member.
 */
#include "ui/qt/qt_main_window.h"

#include "ui/qt/look.h"

namespace lantu::qt {

void QtMainWindow::applyFlatLook() {
    qt::applyFlatLook();
}

}  // namespace lantu::qt
