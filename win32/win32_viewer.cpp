#include "win32/win32_viewer.h"

#include "win32/browser_host.h"

namespace lantu::win32 {

Win32Viewer::Win32Viewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree)
    : view_(catalogTree, resultsTree),
      windowTree_([this](Control browser) { return view_.window(browser); }, state.hookTable),
      viewer_{controls_, window_,     browsers_,   dialogs_,    shell_,
              clock_,    pointer_,    screen_,     badge_,      prompt_,
              network_,  windowTree_, catalogTree, resultsTree, state} {
    const HWND playerWindow = view_.window(Control::超文本浏览框1);
    view_.fullScreen().closeRequested = [this, playerWindow] {
        view_.fullScreen().leave();
        if (BrowserHost* player = BrowserHost::of(playerWindow)) {
            player->exitPageFullScreen();
        }
    };
    if (BrowserHost* player = BrowserHost::of(playerWindow)) {
        player->watchPageFullScreen([this](bool fullScreen) {
            if (fullScreen) {
                view_.fullScreen().enter();
            } else {
                view_.fullScreen().leave();
            }
        });
    }
}

// The page stops telling the viewer before the viewer goes.
Win32Viewer::~Win32Viewer() {
    if (BrowserHost* player = BrowserHost::of(view_.window(Control::超文本浏览框1))) {
        player->watchPageFullScreen({});
    }
}

void Win32Viewer::forwardEventsTo(ViewEvents& events) {
    view_.forwardTo(events);
    prompt_.forwardTo(events);
}

}  // namespace lantu::win32
