#pragma once

#include <functional>
#include <vector>

namespace lantu::qt {

// The web engine starts when a page or a profile is first asked for, and it
// then waits for its helper processes to load: about a fifth of a second in
// which nothing else runs. The viewer starts it in the start-up's pause, where
// that wait overlaps the pause instead of coming before it; whatever needs the
// engine earlier starts it then. What must be set up on the engine (page
// settings, the profile's downloads) waits here for that moment.
class WebEngineStart {
public:
    // Runs `step` once the engine has started: at once if it has.
    void whenStarted(std::function<void()> step);
    void start();
    bool started() const { return started_; }

private:
    bool started_ = false;
    std::vector<std::function<void()>> steps_;
};

}  // namespace lantu::qt
