#include "qt/qt_main_window.h"

#include "qt/look.h"

namespace lantu::qt {

void QtMainWindow::applyFlatLook() {
    qt::applyFlatLook();
}

}  // namespace lantu::qt
