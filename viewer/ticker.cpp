#include "viewer/ticker.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "base/text_codec.h"
#include "viewer/contact_links.h"
#include "viewer/pump_events.h"

namespace lantu {
namespace {

using enum Control;

constexpr std::string_view kNoPage = "*";

bool tickerHovered(Viewer& viewer) {
    const auto under = viewer.pointer.controlUnderPointer();
    return under == 标签_滚动广告 || under == 图片框_滚动广告;
}

// Member `index` counted from 0; empty where the list has none.
Text member(const std::vector<Text>& list, std::size_t index) {
    return index < list.size() ? list[index] : Text();
}

}  // namespace

void OnAnnouncementsArrived(Viewer& viewer, std::vector<Text> list) {
    viewer.state.announcementList = std::move(list);
    if (viewer.state.announcementList.size() >= 2) {
        viewer.controls.setTimerPeriod(时钟_滚动公告, kTickerPeriod);
    }
}

void AnnouncementTicker::OnTick(Viewer& viewer) {
    if (!tickerHovered(viewer)) {
        rise(viewer);
    }
    arrangeBreadcrumb(viewer);
}

void AnnouncementTicker::rise(Viewer& viewer) {
    Controls& c = viewer.controls;
    const std::vector<Text>& list = viewer.state.announcementList;

    c.setTop(标签_滚动广告, c.top(标签_滚动广告) - 1);
    // The caption only changes with the pair: converting and setting it again
    // on every tick would show the same text.
    Text text = member(list, 2 * static_cast<std::size_t>(announcementIndex_));
    if (text != shownText_) {
        c.setCaption(标签_滚动广告, gbkToUtf8Lossy(text));
        shownText_ = std::move(text);
    }

    const double labelCentre = c.top(标签_滚动广告) + c.height(标签_滚动广告) / 2.0;
    const double viewportCentre = c.height(图片框_滚动广告) / 2.0;
    if (std::abs(labelCentre - viewportCentre) < 1e-7) {
        c.setTimerPeriod(时钟_滚动公告, 0);
        pumpEvents(viewer.clock, kRest);
        c.setTimerPeriod(时钟_滚动公告, kTickerPeriod);
    }

    const int viewportHeight = c.height(图片框_滚动广告);
    if (c.top(标签_滚动广告) <= -viewportHeight) {
        ++announcementIndex_;
        if (2 * static_cast<std::size_t>(announcementIndex_) >= list.size()) {
            announcementIndex_ = 0;
        }
        c.setTextColour(标签_滚动广告, kNewTextColour);
        c.setTop(标签_滚动广告, viewportHeight);
    }
}

void AnnouncementTicker::arrangeBreadcrumb(Viewer& viewer) {
    Controls& c = viewer.controls;
    if (viewer.pointer.controlUnderPointer() == 标签_当前位置) {
        c.raise(标签_当前位置);
        c.setVisible(标签_滚动广告, false);
    } else {
        c.raise(图片框_整体分组);
        c.setVisible(标签_滚动广告, true);
    }
}

void AnnouncementTicker::OnClicked(Viewer& viewer) const {
    viewer.controls.setTextColour(标签_滚动广告, kClickedColour);
    const std::vector<Text>& list = viewer.state.announcementList;
    const std::size_t linkIndex = 2 * static_cast<std::size_t>(announcementIndex_) + 1;
    if (linkIndex >= list.size() || list[linkIndex] == kNoPage) {
        return;
    }
    openWebAddress(viewer, gbkToUtf8Lossy(list[linkIndex]));
}

}  // namespace lantu
