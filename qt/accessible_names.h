#pragma once

#include <QString>

#include "viewer/control.h"

namespace lantu::qt {

// What a screen reader calls a control: its caption, or its role where it has none.
QString accessibleName(const ControlDesign& design);

}  // namespace lantu::qt
