#pragma once

#include "viewer/ports.h"

// The ports that reach the desktop rather than a window of the viewer.
namespace lantu::qt {

class QtDesktopShell : public DesktopShell {
public:
    void open(std::string_view address) override;
};

class QtClock : public Clock {
public:
    std::uint32_t tickCount() override;
    void sleep(int milliseconds) override;
    void processPendingEvents() override;
    void processEventsFor(int milliseconds) override;
    void waitFor(const std::function<void()>& work) override;
    bool waiting() const override;
};

class QtScreen : public Screen {
public:
    int width() const override;
    int height() const override;
};

}  // namespace lantu::qt
