#include <array>

#include "texts/builtin_texts.h"
#include "viewer/prompt_design.h"

namespace lantu {
namespace {

using enum PromptControl;
using K = ControlKind;

constexpr PromptWindowDesign kWindow{50, 50, 737, 381, "是否载入推荐课程？", "推荐课程提示"};

constexpr std::array<PromptControlDesign, kPromptControlCount> kDesign{{
    {图片框1, "图片框1", K::PictureBox, -2, 0, 735, 232, "", nullptr},
    {编辑框1, "编辑框1", K::EditBox, -1, 231, 733, 62, "", nullptr},
    {标签1, "标签1", K::Label, 8, 236, 716, 26, "是否载入推荐课程？", nullptr},
    {标签2, "标签2", K::Label, 8, 262, 716, 26,
     "载入课程需要消耗一些时间，如暂不载入，稍后可手动载入！", nullptr},
    {按钮3, "按钮3", K::Button, 11, 305, 229, 35, "暂不载入（我需要手动载入高级课程）", nullptr},
    {按钮1, "按钮1", K::Button, 271, 305, 213, 35, "载入淘宝大学付费课程（免费观看）",
     builtin::recommendedCatalogAddress1},
    {按钮2, "按钮2", K::Button, 514, 305, 204, 35, "载入淘宝开店基础课程（可试看）",
     builtin::recommendedCatalogAddress2},
}};

static_assert(rowsInEnumOrder(kDesign), "one row per PromptControl, in the enum's order");

}  // namespace

const PromptWindowDesign& promptWindowDesign() {
    return kWindow;
}

std::span<const PromptControlDesign, kPromptControlCount> promptDesign() {
    return kDesign;
}

const PromptControlDesign& design(PromptControl control) {
    return kDesign[static_cast<std::size_t>(control)];
}

}  // namespace lantu
