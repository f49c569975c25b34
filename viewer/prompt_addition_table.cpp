#include "viewer/prompt_addition.h"

namespace lantu {
namespace {

using enum PromptAddition;
using K = ControlKind;

// The line under 按钮3 and 按钮1, the buttons under 按钮2.
constexpr std::array<PromptAdditionDesign, kPromptAdditionCount> kDesign{{
    {标签_继续学习, "标签_继续学习", K::Label, 11, 5, 490, 26, ""},
    {按钮_继续, "按钮_继续", K::Button, 514, 2, 100, 32, "继续"},
    {按钮_清除记录, "按钮_清除记录", K::Button, 618, 2, 100, 32, "清除记录"},
}};

static_assert(rowsInEnumOrder(kDesign), "one row per PromptAddition, in the enum's order");

}  // namespace

std::span<const PromptAdditionDesign, kPromptAdditionCount> promptAdditionDesign() {
    return kDesign;
}

const PromptAdditionDesign& design(PromptAddition control) {
    return kDesign[static_cast<std::size_t>(control)];
}

}  // namespace lantu
