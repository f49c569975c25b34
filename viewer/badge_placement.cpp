#include "viewer/badge_placement.h"

namespace lantu {
namespace {

struct Offsets {
    int fromRightEdge;   // a
    int rightThreshold;  // g
};

Offsets offsetsFor(CatalogState state) {
    return state == CatalogState::Shown ? Offsets{230, 200} : Offsets{347, 317};
}

constexpr int kBelowTop = 100;
constexpr int kBottomThreshold = 150;
constexpr int kBottomPlacement = 180;
constexpr int kMinimum = 30;

}  // namespace

void positionBadge(Viewer& viewer, CatalogState state) {
    if (!viewer.badge.exists()) {
        return;
    }
    const Offsets o = offsetsFor(state);
    const int screenWidth = viewer.screen.width();
    const int screenHeight = viewer.screen.height();

    int left = viewer.window.left() + viewer.window.width() - o.fromRightEdge;
    int top = viewer.window.top() + kBelowTop;
    if (left > screenWidth - o.rightThreshold) {
        left = screenWidth - o.fromRightEdge;
    }
    if (left <= kMinimum) {
        left = kMinimum;
    }
    if (top > screenHeight - kBottomThreshold) {
        top = screenHeight - kBottomPlacement;
    }
    if (top <= kMinimum) {
        top = kMinimum;
    }
    // One move with the final place: the badge never shows at a clamped-away spot.
    viewer.badge.move(left, top);
}

void placeBadgeForCurrentState(Viewer& viewer) {
    if (!viewer.badge.exists()) {
        return;
    }
    if (const auto state = currentCatalogState(viewer.controls)) {
        positionBadge(viewer, *state);
    }
}

void OnMainWindowMoved(Viewer& viewer) {
    placeBadgeForCurrentState(viewer);
}

}  // namespace lantu
