#pragma once

#include <QWidget>

#include "viewer/control.h"

namespace lantu::qt {

// What a screen reader learns of a control. A button or label is named by the
// caption it shows, so its name follows every change of caption; a control
// that shows no caption is named after its role. A captioned control with a
// role of its own (the breadcrumb, the ticker) carries that role as its
// description.
void describeForAssistiveTechnology(QWidget& widget, const ControlDesign& design);

// Has the main window announced as the application's window, named by its
// title, rather than as a pane inside some other window.
void announceAsApplicationWindow();

}  // namespace lantu::qt
