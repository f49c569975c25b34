#pragma once

#include <array>

#include "viewer/control.h"

namespace lantu {

// Keys that act wherever the focus is in the main window. A view turns each
// chord into its toolkit's shortcut and reports the shortcut, not the key.
enum class Shortcut { FindInCatalog };

struct ShortcutKey {
    int keyCode;  // Windows virtual-key code
    bool control;
    Shortcut shortcut;
};

inline constexpr int kF3KeyCode = 0x72;

inline constexpr ShortcutKey kShortcutKeys[] = {
    {'F', true, Shortcut::FindInCatalog},
    {kF3KeyCode, false, Shortcut::FindInCatalog},
};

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
