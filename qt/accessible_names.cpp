#include "qt/accessible_names.h"

#include <QAccessibleWidget>
#include <map>

#include "qt/main_window.h"
#include "qt/qtext.h"

namespace lantu::qt {
namespace {

using enum Control;

const std::map<Control, const char*> kRoles = {
    {图片框1, "目录按钮栏"},       {图片框2, "视频路径栏"},         {编辑框_文件名, "视频路径"},
    {选择夹1, "目录面板"},         {树型框1, "视频目录"},           {编辑框_查找内容, "查找内容"},
    {树型框2, "查找结果"},         {超文本浏览框2, "下载区"},       {标签_当前位置, "当前位置"},
    {超文本浏览框1, "视频播放区"}, {图片框_整体分组, "公告与客服"}, {图片框_滚动广告, "滚动公告栏"},
    {标签_滚动广告, "滚动公告"},   {图片框_旺旺, "联系客服旺旺"},   {图片框_QQ, "联系客服QQ"},
};

bool showsCaption(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Label;
}

QAccessibleInterface* mainWindowAsWindow(const QString&, QObject* object) {
    auto* window = qobject_cast<MainWindowView*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

void describeForAssistiveTechnology(QWidget& widget, const ControlDesign& design) {
    const auto role = kRoles.find(design.id);
    if (showsCaption(design.kind)) {
        if (role != kRoles.end()) {
            widget.setAccessibleDescription(QString::fromUtf8(role->second));
        }
        return;
    }
    widget.setAccessibleName(role != kRoles.end() ? QString::fromUtf8(role->second)
                                                  : qtext(design.text));
}

void announceAsApplicationWindow() {
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowAsWindow);
        return true;
    }();
    (void)installed;
}

}  // namespace lantu::qt
