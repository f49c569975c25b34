#include "viewer/context_menu.h"

#include <algorithm>

namespace lantu {
namespace {

void coverOnce(WindowTree& tree, std::vector<HookRecord>& hookTable, WindowHandle window,
               const RightClickCallback& callback) {
    if (findHook(hookTable, window)) {
        return;
    }
    tree.installRightButtonFilter(window);
    hookTable.push_back({window, callback});
}

}  // namespace

void suppressContextMenu(WindowTree& tree, std::vector<HookRecord>& hookTable, WindowHandle window,
                         const RightClickCallback& callback) {
    coverOnce(tree, hookTable, window, callback);
    for (WindowHandle child : tree.children(window)) {
        suppressContextMenu(tree, hookTable, child, callback);
    }
}

void suppressContextMenu(Viewer& viewer, Control browser, RightClickCallback callback) {
    suppressContextMenu(viewer.windowTree, viewer.state.hookTable,
                        viewer.windowTree.windowOf(browser), callback);
}

std::optional<HookRecord> findHook(const std::vector<HookRecord>& hookTable, WindowHandle window) {
    const auto it = std::find_if(hookTable.begin(), hookTable.end(),
                                 [window](const HookRecord& r) { return r.window == window; });
    if (it == hookTable.end()) {
        return std::nullopt;
    }
    return *it;
}

void OnRightButtonDown(const std::vector<HookRecord>& hookTable, WindowHandle window, int x,
                       int y) {
    const auto record = findHook(hookTable, window);
    if (record && record->callback) {
        record->callback(x, y, 0);
    }
}

}  // namespace lantu
