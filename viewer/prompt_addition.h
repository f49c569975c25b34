#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "viewer/control.h"

namespace lantu {

// What the recommendation prompt shows beside its design when the learning
// record has a lesson to continue: a strip below its own controls.
enum class PromptAddition {
    标签_继续学习,
    按钮_继续,
    按钮_清除记录,
};
inline constexpr std::size_t kPromptAdditionCount =
    static_cast<std::size_t>(PromptAddition::按钮_清除记录) + 1;

// How much taller the prompt grows to hold the strip, in design pixels.
inline constexpr int kPromptAdditionHeight = 40;
inline constexpr std::string_view kContinueLinePrefix = "继续学习：";

// Geometry is relative to the strip, whose top is the bottom of the prompt's
// own client area.
struct PromptAdditionDesign {
    PromptAddition id;
    std::string_view name;
    ControlKind kind;  // Label or Button
    int left, top, width, height;
    std::string_view text;  // the label's is set when the lesson is offered
};

std::span<const PromptAdditionDesign, kPromptAdditionCount> promptAdditionDesign();
const PromptAdditionDesign& design(PromptAddition control);

}  // namespace lantu
