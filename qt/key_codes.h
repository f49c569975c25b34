#pragma once

#include <optional>

class QKeyEvent;

namespace lantu::qt {

// The Windows virtual-key code of a key Qt reports, the code the key table
// and the handlers speak: the key itself, not the character it types, so
// Shift+= is the = key as it is on Windows. Nothing for a key Windows has no
// code for.
std::optional<int> windowsKeyCode(const QKeyEvent& key);

}  // namespace lantu::qt
