#include "qt/accessible_names.h"

#include <map>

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

}  // namespace

QString accessibleName(const ControlDesign& design) {
    if (const auto role = kRoles.find(design.id); role != kRoles.end()) {
        return QString::fromUtf8(role->second);
    }
    return qtext(design.text);
}

}  // namespace lantu::qt
