#include "viewer/keyboard_design.h"

#include <gtest/gtest.h>

#include <optional>

namespace lantu {
namespace {

using enum Control;

// The table both views ask: a row per chord, and where each one acts.
TEST(KeyTable, EachChordIsItsShortcutWhereItActsAndNothingElsewhere) {
    struct Case {
        int keyCode;
        bool control;
        std::optional<Shortcut> inMain, inFullScreen;
    };
    const Case cases[] = {
        {'F', true, Shortcut::FindInCatalog, std::nullopt},
        {kF3KeyCode, false, Shortcut::FindInCatalog, std::nullopt},
        {kPlusKeyCode, true, Shortcut::ZoomIn, Shortcut::ZoomIn},
        {kNumpadPlusKeyCode, true, Shortcut::ZoomIn, Shortcut::ZoomIn},
        {kMinusKeyCode, true, Shortcut::ZoomOut, Shortcut::ZoomOut},
        {kNumpadMinusKeyCode, true, Shortcut::ZoomOut, Shortcut::ZoomOut},
        {'0', true, Shortcut::ActualSize, Shortcut::ActualSize},
        {kNumpad0KeyCode, true, Shortcut::ActualSize, Shortcut::ActualSize},
        {kEscapeKeyCode, false, std::nullopt, Shortcut::LeaveFullScreen},
        {kF11KeyCode, false, std::nullopt, Shortcut::LeaveFullScreen},
        // Without Ctrl these are typed; with it, Esc and F11 are no shortcut.
        {'F', false, std::nullopt, std::nullopt},
        {kPlusKeyCode, false, std::nullopt, std::nullopt},
        {'0', false, std::nullopt, std::nullopt},
        {kEscapeKeyCode, true, std::nullopt, std::nullopt},
        {kEnterKeyCode, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.keyCode << (c.control ? " with Ctrl" : ""));
        EXPECT_EQ(shortcutOf(c.keyCode, c.control, KeyWindow::Main), c.inMain);
        EXPECT_EQ(shortcutOf(c.keyCode, c.control, KeyWindow::FullScreen), c.inFullScreen);
    }
}

TEST(KeyTable, TheWheelZoomsOnlyWithCtrlAndOnlyWhenItTurns) {
    EXPECT_EQ(wheelShortcutOf(120, true), Shortcut::ZoomIn);
    EXPECT_EQ(wheelShortcutOf(-120, true), Shortcut::ZoomOut);
    EXPECT_EQ(wheelShortcutOf(0, true), std::nullopt);
    EXPECT_EQ(wheelShortcutOf(120, false), std::nullopt);
}

TEST(KeyTable, OnlyTheControlsThatReportKeysReportEnterAndNothingElse) {
    for (const ControlDesign& d : mainWindowDesign()) {
        SCOPED_TRACE(d.name);
        const bool reports = d.id == 树型框1 || d.id == 编辑框_查找内容 || d.id == 树型框2;
        EXPECT_EQ(reportsKey(d.id, kEnterKeyCode), reports);
        for (int other : {kEscapeKeyCode, int{' '}, int{'A'}, int{'0'}, kF3KeyCode, 0x09, 0x28}) {
            EXPECT_FALSE(reportsKey(d.id, other)) << other;
        }
    }
}

}  // namespace
}  // namespace lantu
