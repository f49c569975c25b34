#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "texts/builtin_text.h"
#include "viewer/control.h"

namespace lantu {

// The recommendation prompt's controls, by their unit names.
enum class PromptControl {
    图片框1,
    编辑框1,
    标签1,
    标签2,
    按钮3,
    按钮1,
    按钮2,
};
// Follows the last control above.
inline constexpr std::size_t kPromptControlCount =
    static_cast<std::size_t>(PromptControl::按钮2) + 1;

// A control of the prompt. Geometry is relative to the prompt's client area;
// texts are UTF-8. A load button names the built-in address it fetches, read
// at the moment of the click; the other controls name none.
struct PromptControlDesign {
    PromptControl id;
    std::string_view name;
    ControlKind kind;  // PictureBox (the banner), EditBox, Label or Button
    int left, top, width, height;
    std::string_view text;
    BuiltinText (*address)();
};

// The window: outer rectangle (frame included), caption, and its own name.
struct PromptWindowDesign {
    int left, top, width, height;
    std::string_view title;
    std::string_view name;
};

const PromptWindowDesign& promptWindowDesign();
// One row per control, in the order of `PromptControl`: later rows lie above
// the earlier ones they overlap.
std::span<const PromptControlDesign, kPromptControlCount> promptDesign();
const PromptControlDesign& design(PromptControl control);

}  // namespace lantu
