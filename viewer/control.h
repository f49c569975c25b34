#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lantu {

// The main window's controls and components, by their unit names.
enum class Control {
    图片框1,
    按钮_隐藏目录,
    按钮_展开下载框,
    图片框2,
    标签1,
    编辑框_文件名,
    按钮_打开文件,
    选择夹1,
    树型框1,
    编辑框_查找内容,
    按钮_查找,
    树型框2,
    超文本浏览框2,
    标签_当前位置,
    超文本浏览框1,
    图片框_整体分组,
    图片框_滚动广告,
    标签_滚动广告,
    标签_客服旺旺,
    图片框_旺旺,
    标签_客服QQ,
    图片框_QQ,
    时钟_文本变色,
    时钟_滚动公告,
    通用对话框1,
    拖放对象1,
};

enum class ControlKind {
    PictureBox,
    Button,
    Label,
    EditBox,
    TabControl,
    TreeView,
    HtmlBrowser,
    Timer,
    OpenDialog,
    DropTarget,
};

// A control as the window definition designs it. Geometry is relative to the
// container (the main window's client area when `container` is empty); texts
// are UTF-8.
struct ControlDesign {
    Control id;
    std::string_view name;
    ControlKind kind;
    std::optional<Control> container;
    int tabPage;  // page of 选择夹1 holding the control, -1 when not on a page
    int left, top, width, height;
    std::string_view text;
    bool handCursor;
};

std::span<const ControlDesign> mainWindowDesign();
const ControlDesign& design(Control control);
std::string_view controlName(Control control);

inline constexpr std::string_view kMainWindowTitle = "澜途视频";
inline constexpr int kMainWindowLeft = 50, kMainWindowTop = 50;
inline constexpr int kMainWindowWidth = 1030, kMainWindowHeight = 670;
inline constexpr std::string_view kOpenDialogFilter = "澜途视频(*.lt)|*.lt";
inline constexpr std::string_view kTabCaptions[] = {"视频目录", "查找", "下载区"};

// The timers' periods in ms: 时钟_文本变色 runs from the start, 时钟_滚动公告
// once there are announcements to show.
inline constexpr int kPathBoxColourPeriod = 500;
inline constexpr int kTickerPeriod = 150;

}  // namespace lantu
