#include "win32/win32_viewer.h"

namespace lantu::win32 {

Win32Viewer::Win32Viewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree)
    : view_(catalogTree, resultsTree),
      windowTree_([this](Control browser) { return view_.window(browser); }, state.hookTable),
      viewer_{controls_,          window_,     browsers_,   dialogs_, shell_,   clock_,
              pointer_,           screen_,     badge_,      prompt_,  network_, windowTree_,
              view_.fullScreen(), catalogTree, resultsTree, state} {}

void Win32Viewer::forwardEventsTo(ViewEvents& events) {
    view_.forwardTo(events);
    prompt_.forwardTo(events);
}

}  // namespace lantu::win32
