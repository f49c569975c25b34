#pragma once

#include <QPoint>

#include "qt/pointer_watch.h"
#include "viewer/ports.h"

class QWidget;

namespace lantu {

// The widget under a position in a top-level window: the one the toolkit
// finds there, or a smaller visible sibling beneath it that also holds the
// point. A small control lying partly under a larger panel is thus found
// through the panel.
QWidget* widgetUnder(QWidget* window, QPoint position);

class QtPointer : public Pointer {
public:
    std::optional<Control> controlUnderPointer() override;

private:
    PointerWatch watch_;
};

}  // namespace lantu
