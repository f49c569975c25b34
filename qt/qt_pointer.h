#pragma once

#include <QPoint>

#include "viewer/ports.h"

class QWidget;

namespace lantu {

// The widget under a screen position: the one the toolkit reports there, or a
// smaller visible sibling beneath it that also holds the point. A small
// control lying partly under a larger panel is thus found through the panel.
QWidget* widgetUnder(QPoint globalPosition);

class QtPointer : public Pointer {
public:
    std::optional<Control> controlUnderPointer() override;
};

}  // namespace lantu
