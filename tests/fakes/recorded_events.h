#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "viewer/view_events.h"

namespace lantu::testing {

// Stands in for the dispatch: keeps every event a view reports, in order.
class RecordedEvents : public ViewEvents {
public:
    struct ControlReport {
        Control control;
        ControlEvent event;
        int keyCode;
        bool operator==(const ControlReport&) const = default;
    };

    void windowEvent(WindowEvent event) override { windowEvents.push_back(event); }
    void controlEvent(Control control, ControlEvent event, int keyCode) override {
        controlEvents.push_back({control, event, keyCode});
    }
    void timerFired(Control timer) override { timers.push_back(timer); }
    void shortcutPressed(Shortcut shortcut) override { shortcuts.push_back(shortcut); }
    void fullScreenEvent(FullScreenEvent event) override { fullScreenEvents.push_back(event); }
    void pageLoaded(Control browser) override { pagesLoaded.push_back(browser); }
    void filesDropped(const std::vector<std::string>& paths) override { drops.push_back(paths); }
    void promptButtonPressed(PromptControl button) override { promptButtons.push_back(button); }
    void announcementsArrived(std::vector<Text> list) override {
        announcementLists.push_back(list);
    }

    // Everything reported, of every kind.
    std::size_t total() const {
        return windowEvents.size() + controlEvents.size() + timers.size() + shortcuts.size() +
               fullScreenEvents.size() + pagesLoaded.size() + drops.size() + promptButtons.size() +
               announcementLists.size();
    }
    void clear() { *this = RecordedEvents(); }

    int count(ControlEvent event) const {
        int n = 0;
        for (const ControlReport& report : controlEvents) {
            n += report.event == event ? 1 : 0;
        }
        return n;
    }

    std::vector<WindowEvent> windowEvents;
    std::vector<ControlReport> controlEvents;
    std::vector<Control> timers;
    std::vector<Shortcut> shortcuts;
    std::vector<FullScreenEvent> fullScreenEvents;
    std::vector<Control> pagesLoaded;
    std::vector<std::vector<std::string>> drops;
    std::vector<PromptControl> promptButtons;
    std::vector<std::vector<Text>> announcementLists;
};

}  // namespace lantu::testing
