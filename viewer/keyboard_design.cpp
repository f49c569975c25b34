#include <algorithm>

#include "viewer/keyboard_design.h"

namespace lantu {

bool reportsKey(Control control, int keyCode) {
    return design(control).events.has(ControlEvent::KeyPressed) &&
           std::ranges::find(kReportedControlKeys, keyCode) != std::end(kReportedControlKeys);
}

bool actsIn(Shortcut shortcut, KeyWindow window) {
    switch (shortcut) {
        case Shortcut::FindInCatalog:
            return window == KeyWindow::Main;
        case Shortcut::ZoomIn:
        case Shortcut::ZoomOut:
        case Shortcut::ActualSize:
            return true;
        case Shortcut::LeaveFullScreen:
            return window == KeyWindow::FullScreen;
    }
    return false;
}

std::optional<Shortcut> shortcutOf(int keyCode, bool control, KeyWindow window) {
    for (const ShortcutKey& key : kShortcutKeys) {
        if (key.keyCode == keyCode && key.control == control && actsIn(key.shortcut, window)) {
            return key.shortcut;
        }
    }
    return std::nullopt;
}

std::optional<Shortcut> wheelShortcutOf(int delta, bool control) {
    if (!control || delta == 0) {
        return std::nullopt;
    }
    return delta > 0 ? Shortcut::ZoomIn : Shortcut::ZoomOut;
}

}  // namespace lantu
