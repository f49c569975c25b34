#pragma once

#include "viewer/ports.h"
#include "win32/main_window.h"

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
};

// In design pixels at the main window's scale.
class Win32Screen : public Screen {
public:
    explicit Win32Screen(const MainWindowView& view) : view_(view) {}

    int width() const override;
    int height() const override;

private:
    const MainWindowView& view_;
};

}  // namespace lantu::win32
