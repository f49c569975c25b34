#pragma once

#include <array>
#include <optional>

#include "viewer/control.h"

// The one key table of the main window, the same in every view: which keys a
// control reports, the window's shortcuts and where each acts, and the Tab
// order. Keys are named by their Windows virtual-key codes, the codes the
// handlers speak; each view translates its toolkit's keys to them and asks
// this table, never a table of its own.
namespace lantu {

inline constexpr int kEnterKeyCode = 0x0D;
inline constexpr int kEscapeKeyCode = 0x1B;
inline constexpr int kF3KeyCode = 0x72;
inline constexpr int kF11KeyCode = 0x7A;
// The key that carries = and + on the main block, and the one with - and _.
inline constexpr int kPlusKeyCode = 0xBB;
inline constexpr int kMinusKeyCode = 0xBD;
inline constexpr int kNumpadPlusKeyCode = 0x6B;
inline constexpr int kNumpadMinusKeyCode = 0x6D;
inline constexpr int kNumpad0KeyCode = 0x60;

// A control whose design row lists KeyPressed reports these keys, and no
// other: the keys its handler answers. The rest stay the control's own
// (typing, moving through a tree) and are not told.
inline constexpr int kReportedControlKeys[] = {kEnterKeyCode};

bool reportsKey(Control control, int keyCode);

// Keys that act wherever the focus is in the window they belong to. A view
// reports the shortcut, not the key, and takes the key before the control
// with the focus sees it.
enum class Shortcut { FindInCatalog, ZoomIn, ZoomOut, ActualSize, LeaveFullScreen };

// The two windows the keyboard can be in: the main window, or the one the
// player covers the screen with.
enum class KeyWindow { Main, FullScreen };

struct ShortcutKey {
    int keyCode;
    bool control;  // Ctrl held; Shift is not looked at
    Shortcut shortcut;
};

inline constexpr ShortcutKey kShortcutKeys[] = {
    {'F', true, Shortcut::FindInCatalog},
    {kF3KeyCode, false, Shortcut::FindInCatalog},
    {kPlusKeyCode, true, Shortcut::ZoomIn},
    {kNumpadPlusKeyCode, true, Shortcut::ZoomIn},
    {kMinusKeyCode, true, Shortcut::ZoomOut},
    {kNumpadMinusKeyCode, true, Shortcut::ZoomOut},
    {'0', true, Shortcut::ActualSize},
    {kNumpad0KeyCode, true, Shortcut::ActualSize},
    {kEscapeKeyCode, false, Shortcut::LeaveFullScreen},
    {kF11KeyCode, false, Shortcut::LeaveFullScreen},
};

// Whether `shortcut` acts in `window`: finding only in the main window, the
// zoom in both, leaving full screen only in full screen (Esc is the
// controls' own in the main window).
bool actsIn(Shortcut shortcut, KeyWindow window);

// The shortcut a key pressed in `window` is, if any. A key pressed with Alt
// held is the system's: a view does not ask.
std::optional<Shortcut> shortcutOf(int keyCode, bool control, KeyWindow window);

// The wheel turned with Ctrl held over the player, in the main window or in
// full screen: away from the user zooms in. `delta` is the wheel's turn,
// positive away from the user; none for no turn or without Ctrl.
std::optional<Shortcut> wheelShortcutOf(int delta, bool control);

// The order Tab takes through the main window: the panel's switches, the
// path box and its button, the side tabs and what their pages hold, then the
// player. A control hidden at the moment is passed over.
inline constexpr std::array kTabOrder{
    Control::按钮_隐藏目录,   Control::按钮_展开下载框, Control::编辑框_文件名,
    Control::按钮_打开文件,   Control::选择夹1,         Control::树型框1,
    Control::编辑框_查找内容, Control::按钮_查找,       Control::树型框2,
    Control::超文本浏览框2,   Control::超文本浏览框1,
};

}  // namespace lantu
