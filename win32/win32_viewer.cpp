#include "win32/win32_viewer.h"

#include "win32/browser_host.h"

namespace lantu::win32 {

Win32Viewer::Win32Viewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree)
    : view_(catalogTree, resultsTree),
      windowTree_([this](Control browser) { return view_.window(browser); }, state.hookTable),
      viewer_{controls_,   window_,     browsers_,   dialogs_, shell_,   clock_,
              pointer_,    screen_,     badge_,      prompt_,  network_, windowTree_,
              fullScreen_, catalogTree, resultsTree, state} {}

void Win32Viewer::forwardEventsTo(ViewEvents& events) {
    view_.forwardTo(events);
    prompt_.forwardTo(events);
    if (BrowserHost* player = BrowserHost::of(view_.window(Control::超文本浏览框1))) {
        player->watchPageFullScreen([&events](bool fullScreen) {
            events.fullScreenEvent(fullScreen ? FullScreenEvent::PageAskedToEnter
                                              : FullScreenEvent::PageAskedToLeave);
        });
    }
}

}  // namespace lantu::win32
