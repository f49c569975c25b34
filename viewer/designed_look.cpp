#include "viewer/designed_look.h"

#include "viewer/ticker.h"

namespace lantu {
namespace {

// The hint's look while its colour cycles; 宋体 falls back to the platform's CJK face.
const Font kPathBoxHintFont{"宋体", 0, 13, true};

}  // namespace

void applyDesignedLook(Viewer& viewer) {
    viewer.controls.setFont(Control::编辑框_文件名, kPathBoxHintFont);
    viewer.controls.setTextColour(Control::标签_滚动广告, AnnouncementTicker::kNewTextColour);
    viewer.controls.setTimerPeriod(Control::时钟_文本变色, kPathBoxColourPeriod);
}

}  // namespace lantu
