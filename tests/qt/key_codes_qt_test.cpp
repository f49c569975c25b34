#include "qt/key_codes.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <optional>

// Qt's keys as the key table names them: the Windows code of the key pressed.
namespace lantu::qt {
namespace {

TEST(KeyCodes, EachKeyGetsTheCodeWindowsGivesTheSameKey) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<int> code;
    } cases[] = {
        {Qt::Key_Return, {}, 0x0D},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Escape, {}, 0x1B},
        {Qt::Key_Space, {}, 0x20},
        {Qt::Key_Tab, {}, 0x09},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0x09},
        {Qt::Key_A, {}, 'A'},
        {Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        {Qt::Key_0, {}, '0'},
        {Qt::Key_F1, {}, 0x70},
        {Qt::Key_F11, {}, 0x7A},
        {Qt::Key_Down, {}, 0x28},
        {Qt::Key_Delete, {}, 0x2E},
        // The = and + key, with or without Shift; the number pad's own keys.
        {Qt::Key_Equal, Qt::ControlModifier, 0xBB},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 0xBB},
        {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
        {Qt::Key_Minus, {}, 0xBD},
        {Qt::Key_Minus, Qt::KeypadModifier, 0x6D},
        {Qt::Key_0, Qt::KeypadModifier, 0x60},
        {Qt::Key_9, Qt::KeypadModifier, 0x69},
        {Qt::Key_ParenRight, Qt::ShiftModifier, '0'},
        {Qt::Key_VolumeUp, {}, std::nullopt},
        {Qt::Key_unknown, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(windowsKeyCode(event), c.code) << std::hex << c.key;
    }
}

}  // namespace
}  // namespace lantu::qt
