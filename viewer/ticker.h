#pragma once

#include <optional>
#include <vector>

#include "viewer/viewer.h"

namespace lantu {

// The announcement list fetched in the background at start-up: it becomes
// `announcementList`, and with two or more members the ticker starts.
void OnAnnouncementsArrived(Viewer& viewer, std::vector<Text> list);

// The announcement ticker in the top-right group: each text of
// `announcementList` rises through the viewport 图片框_滚动广告, rests in its
// middle, rises out and makes way for the next; a click opens its page.
class AnnouncementTicker {
public:
    static constexpr int kRest = 1100;                  // ms at the middle of the viewport
    static constexpr Colour kNewTextColour = 0xFF0000;  // blue
    static constexpr Colour kClickedColour = 128;       // dark red

    // Every period of 时钟_滚动公告.
    void OnTick(Viewer& viewer);

    // Left button released on 标签_滚动广告. The last text of a list of odd
    // length has no link: a click on it only changes its colour.
    void OnClicked(Viewer& viewer) const;

    int announcementIndex() const { return announcementIndex_; }

private:
    // Answers whether the text rested in the middle.
    bool rise(Viewer& viewer);
    static void arrangeBreadcrumb(Viewer& viewer, std::optional<Control> underPointer);

    int announcementIndex_ = 0;      // the pair whose text the label shows
    std::optional<Text> shownText_;  // what the label was last given, as the list holds it
};

}  // namespace lantu
