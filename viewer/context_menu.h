#pragma once

#include <optional>
#include <vector>

#include "viewer/hook_record.h"
#include "viewer/viewer.h"

namespace lantu {

// Keeps the browser's own right-click menu away: the browser's widget and
// every widget below it at this moment swallow right-button presses and
// releases. Each widget is covered once; the first callback stays.
void suppressContextMenu(Viewer& viewer, Control browser, RightClickCallback callback = {});

// The same over the tree under any window, recording into `hookTable`; also
// used for a widget that appears later below a covered one.
void suppressContextMenu(WindowTree& tree, std::vector<HookRecord>& hookTable, WindowHandle window,
                         const RightClickCallback& callback);

// The first record for `window`, if it is covered.
std::optional<HookRecord> findHook(const std::vector<HookRecord>& hookTable, WindowHandle window);

// A covered window took a right-button press at client position (x, y): its
// record's callback, if any, hears of it. The press itself goes no further.
void OnRightButtonDown(const std::vector<HookRecord>& hookTable, WindowHandle window, int x, int y);

}  // namespace lantu
