#pragma once

#include <array>
#include <cstddef>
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
// Follows the last control above: the design table has one row per control.
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::拖放对象1) + 1;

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

// The raw events a view reports for a control; the dispatch decides what each
// one runs.
enum class ControlEvent : unsigned {
    Clicked = 1,          // a button pressed
    DoubleClicked = 2,    // an item of a tree
    Released = 4,         // the left button released over a label or picture
    KeyPressed = 8,       // with its Windows key code
    SelectionMoved = 16,  // another item of a tree selected
    TabChosen = 32,       // the user chose another page; the program's own changes are not told
};

inline constexpr ControlEvent kEveryControlEvent[] = {
    ControlEvent::Clicked,    ControlEvent::DoubleClicked,  ControlEvent::Released,
    ControlEvent::KeyPressed, ControlEvent::SelectionMoved, ControlEvent::TabChosen,
};

// The events a control reports.
class ControlEvents {
public:
    constexpr ControlEvents() = default;
    constexpr ControlEvents(ControlEvent event) : bits_(static_cast<unsigned>(event)) {}
    constexpr ControlEvents operator|(ControlEvents other) const {
        return ControlEvents(bits_ | other.bits_);
    }
    constexpr bool has(ControlEvent event) const {
        return (bits_ & static_cast<unsigned>(event)) != 0;
    }

private:
    constexpr explicit ControlEvents(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

constexpr ControlEvents operator|(ControlEvent a, ControlEvent b) {
    return ControlEvents(a) | ControlEvents(b);
}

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
    ControlEvents events;  // what the view reports to the dispatch
};

// One row per control, in the order of `Control`: later rows lie above the
// earlier ones they overlap.
std::span<const ControlDesign, kControlCount> mainWindowDesign();

// Whether a design table has one named row per enumerator, each at its
// enumerator's index: checked at build time, so a row left out or out of
// place fails the build rather than a lookup.
template <typename Table>
constexpr bool rowsInEnumOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].id) != i || table[i].name.empty()) {
            return false;
        }
    }
    return true;
}
const ControlDesign& design(Control control);
std::string_view controlName(Control control);

inline constexpr std::string_view kMainWindowTitle = "澜途视频";
inline constexpr int kMainWindowLeft = 50, kMainWindowTop = 50;
inline constexpr int kMainWindowWidth = 1030, kMainWindowHeight = 670;
// Below this client size the layout's widths and heights would turn zero or negative.
inline constexpr int kMinimumClientWidth = 400, kMinimumClientHeight = 300;
inline constexpr std::string_view kOpenDialogFilter = "澜途视频(*.lt)|*.lt";
inline constexpr std::string_view kTabCaptions[] = {"视频目录", "查找", "下载区"};

// The timers' periods in ms: 时钟_文本变色 runs from the start (the designed
// look), 时钟_滚动公告 once there are announcements to show.
inline constexpr int kPathBoxColourPeriod = 500;
inline constexpr int kTickerPeriod = 150;

}  // namespace lantu
