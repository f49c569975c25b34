#pragma once

#include "viewer/ports.h"

// The ports that reach the desktop rather than a window of the viewer.
namespace lantu::win32 {

// Only web addresses go to the shell: anything else it would run as a program.
class Win32DesktopShell : public DesktopShell {
public:
    void open(std::string_view address) override;
};

class Win32Clock : public Clock {
public:
    std::uint32_t tickCount() override;
    void sleep(int milliseconds) override;
    void processPendingEvents() override;
    void processEventsFor(int milliseconds) override;
    void waitFor(const std::function<void()>& work) override;
    bool waiting() const override;
};

class Win32Screen : public Screen {
public:
    int width() const override;
    int height() const override;
};

}  // namespace lantu::win32
