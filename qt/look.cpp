/*
 * Sets the application-wide flat style sheet and the viewer's font. The sheet text also tells
 * whether it is in force: flatLookApplied compares the application's current sheet with it, and
 * applyFlatLook sets the sheet only when the two differ.
 */
#include "qt/look.h"

#include <QApplication>
#include <QFont>

namespace lantu::qt {
namespace {

// Qt style sheet rules; one frame colour runs through the buttons, edits, group boxes, indicators,
// tabs and the frame named tabPane.
const char* const kFlatLook = R"(
QPushButton {
    border: 1px solid rgb(123, 158, 189);
    border-radius: 2px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e3ebf3);
    padding: 1px 2px;
}
QPushButton:hover { background: #f3f7fb; }
QPushButton:pressed { background: #cfdceb; }
QPushButton:disabled { color: #a0a0a0; border-color: #c8d4df; }
QLineEdit, QComboBox, QSpinBox, QAbstractSpinBox {
    border: 1px solid rgb(123, 158, 189);
    background: white;
    padding: 0 2px;
}
QGroupBox { border: 1px solid rgb(123, 158, 189); margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }
QCheckBox::indicator, QRadioButton::indicator {
    border: 1px solid rgb(123, 158, 189);
    background: white;
    width: 11px;
    height: 11px;
}
QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: rgb(123, 158, 189); }
QTabBar::tab {
    border: 1px solid rgb(123, 158, 189);
    border-bottom: none;
    background: #eef3f8;
    height: 18px;
    padding: 0 6px;
    margin-right: 1px;
}
QTabBar::tab:selected { background: white; }
QFrame#tabPane { border: 1px solid rgb(123, 158, 189); background: white; }
)";

}  // namespace

// New widgets take the application's sheet as they are polished; setting the
// same sheet again would restyle every widget there is.
void applyFlatLook() {
    if (!flatLookApplied()) {
        qApp->setStyleSheet(QString::fromUtf8(kFlatLook));
    }
}

bool flatLookApplied() {
    // Any other sheet on the application, or any change made to this one, makes this false.
    return qApp->styleSheet() == QString::fromUtf8(kFlatLook);
}

void applyViewerFont() {
    QFont font;
    // Qt tries the families in the order given, so the first one installed wins; the size is in
    // pixels, not points.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Droid Sans Fallback")});
    font.setPixelSize(12);
    QApplication::setFont(font);
}

}  // namespace lantu::qt
