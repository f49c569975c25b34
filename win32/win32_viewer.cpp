#include "win32/win32_viewer.h"

#include "win32/browser_host.h"

namespace lantu::win32 {

Win32Viewer::Win32Viewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree)
    : view_(catalogTree, resultsTree),
      windowTree_([this](Control browser) { return view_.window(browser); }, state.hookTable),
      viewer_{controls_, window_,     browsers_,   dialogs_,    shell_,
              clock_,    pointer_,    screen_,     badge_,      prompt_,
              network_,  windowTree_, catalogTree, resultsTree, state} {
    if (BrowserHost* player = BrowserHost::of(view_.window(Control::超文本浏览框1))) {
        player->watchPageFullScreen([this](bool fullScreen) {
            if (fullScreen) {
                fullScreen_.enter();
            } else {
                fullScreen_.leave();
            }
        });
    }
}

void Win32Viewer::forwardEventsTo(ViewEvents& events) {
    view_.forwardTo(events);
    prompt_.forwardTo(events);
}

}  // namespace lantu::win32
