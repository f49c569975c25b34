#pragma once

#include <windows.h>

#include "viewer/ports.h"

namespace lantu::win32 {

// The network port over the blocking fetches of net/: what a handler waits
// for runs off the GUI thread while the windows go on painting; the
// announcements come in the background, as a message to the main window.
class NetworkAdapter : public Network {
public:
    NetworkAdapter(Clock& clock, HWND mainWindow) : clock_(clock), mainWindow_(mainWindow) {}

    Bytes httpGet(std::string_view address) override;
    bool probeConnectivity() override;
    void requestAnnouncements() override;

private:
    Clock& clock_;
    HWND mainWindow_;
};

}  // namespace lantu::win32
