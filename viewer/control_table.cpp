#include <array>

#include "viewer/control.h"
#include "viewer/panel_state.h"

namespace lantu {
namespace {

using enum Control;
using enum ControlEvent;
using K = ControlKind;
constexpr std::optional<Control> kMain;
constexpr ControlEvents kNone;

constexpr std::array<ControlDesign, kControlCount> kDesign{{
    {图片框1, "图片框1", K::PictureBox, kMain, -1, 0, 0, 224, 38, "", false, kNone},
    {按钮_隐藏目录, "按钮_隐藏目录", K::Button, 图片框1, -1, 2, 7, 61, 27, kCatalogShownCaption,
     true, Clicked},
    {按钮_展开下载框, "按钮_展开下载框", K::Button, kMain, -1, 78, 7, 61, 27,
     kDownloadAreaCollapsedCaption, true, Clicked},
    {图片框2, "图片框2", K::PictureBox, kMain, -1, 227, 0, 480, 38, "", false, kNone},
    {标签1, "标签1", K::Label, 图片框2, -1, 5, 8, 53, 24, "视频路径：", false, kNone},
    {编辑框_文件名, "编辑框_文件名", K::EditBox, 图片框2, -1, 65, 7, 347, 27,
     "将您从左侧资源区下载的视频文件拉到这里即可播放", false, kNone},
    {按钮_打开文件, "按钮_打开文件", K::Button, 图片框2, -1, 419, 7, 61, 27, "选择文件", true,
     Clicked},
    {选择夹1, "选择夹1", K::TabControl, kMain, -1, 2, 38, 234, 610, "", false, TabChosen},
    {树型框1, "树型框1", K::TreeView, 选择夹1, 0, 1, 20, 231, 580, "", false,
     DoubleClicked | KeyPressed},
    {编辑框_查找内容, "编辑框_查找内容", K::EditBox, 选择夹1, 1, 1, 23, 184, 30, "", false,
     KeyPressed},
    {按钮_查找, "按钮_查找", K::Button, 选择夹1, 1, 188, 23, 40, 30, "查找", false, Clicked},
    {树型框2, "树型框2", K::TreeView, 选择夹1, 1, 1, 56, 231, 545, "", false,
     SelectionMoved | DoubleClicked | KeyPressed},
    {超文本浏览框2, "超文本浏览框2", K::HtmlBrowser, 选择夹1, 2, 1, 20, 231, 580, "", false, kNone},
    {标签_当前位置, "标签_当前位置", K::Label, kMain, -1, 232, 40, 326, 13, "当前位置：", false,
     kNone},
    {超文本浏览框1, "超文本浏览框1", K::HtmlBrowser, kMain, -1, 233, 58, 792, 582, "", false,
     kNone},
    {图片框_整体分组, "图片框_整体分组", K::PictureBox, kMain, -1, 720, 0, 299, 58, "", false,
     kNone},
    {图片框_滚动广告, "图片框_滚动广告", K::PictureBox, 图片框_整体分组, -1, 1, 35, 308, 22, "",
     true, kNone},
    {标签_滚动广告, "标签_滚动广告", K::Label, 图片框_滚动广告, -1, 7, 34, 293, 14, "", true,
     Released},
    {标签_客服旺旺, "标签_客服旺旺", K::Label, 图片框_整体分组, -1, 7, 12, 52, 14, "客服旺旺：",
     false, kNone},
    {图片框_旺旺, "图片框_旺旺", K::PictureBox, 图片框_整体分组, -1, 67, 9, 78, 19, "", true,
     Released},
    {标签_客服QQ, "标签_客服QQ", K::Label, 图片框_整体分组, -1, 166, 12, 41, 14, "客服QQ：", false,
     kNone},
    {图片框_QQ, "图片框_QQ", K::PictureBox, 图片框_整体分组, -1, 215, 8, 78, 22, "", true,
     Released},
    {时钟_文本变色, "时钟_文本变色", K::Timer, kMain, -1, 0, 0, 0, 0, "", false, kNone},
    {时钟_滚动公告, "时钟_滚动公告", K::Timer, kMain, -1, 0, 0, 0, 0, "", false, kNone},
    {通用对话框1, "通用对话框1", K::OpenDialog, kMain, -1, 0, 0, 0, 0, "", false, kNone},
    {拖放对象1, "拖放对象1", K::DropTarget, kMain, -1, 0, 0, 0, 0, "", false, kNone},
}};

static_assert(rowsInEnumOrder(kDesign), "one row per Control, in the enum's order");

}  // namespace

std::span<const ControlDesign, kControlCount> mainWindowDesign() {
    return kDesign;
}

const ControlDesign& design(Control control) {
    return kDesign[static_cast<std::size_t>(control)];
}

std::string_view controlName(Control control) {
    return design(control).name;
}

}  // namespace lantu
