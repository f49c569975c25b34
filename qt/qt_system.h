#pragma once

#include <functional>
#include <vector>

#include "viewer/ports.h"

// The ports that reach the desktop rather than a window of the viewer.
namespace lantu::qt {

class QtDesktopShell : public DesktopShell {
public:
    void open(std::string_view address) override;
};

class QtClock : public Clock {
public:
    // Work the window needs before it shows, done in the next pause long
    // enough to hold it rather than at once: a pause of the start-up waits on
    // the web engine with the processor idle.
    void prepareInNextPause(std::function<void()> work);

    std::uint32_t tickCount() override;
    void sleep(int milliseconds) override;
    void processPendingEvents() override;
    void processEventsFor(int milliseconds) override;
    void waitFor(const std::function<void()>& work) override;
    bool waiting() const override;

private:
    std::vector<std::function<void()>> preparations_;
};

class QtScreen : public Screen {
public:
    int width() const override;
    int height() const override;
};

}  // namespace lantu::qt
