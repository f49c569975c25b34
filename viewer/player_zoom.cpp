/*
 * Keeps one zoom level for the run: each step or reset stores the new percent and applies it, and
 * OnPlayerPageLoaded reapplies the stored percent to each newly loaded page.
 */
#include "viewer/player_zoom.h"

namespace lantu {

void PlayerZoom::zoomIn(Viewer& v) {
    apply(v, nextZoomPercent(percent_, +1));
}

void PlayerZoom::zoomOut(Viewer& v) {
    apply(v, nextZoomPercent(percent_, -1));
}

void PlayerZoom::actualSize(Viewer& v) {
    apply(v, kActualSizePercent);
}

void PlayerZoom::OnPlayerPageLoaded(Viewer& v) const {
    v.browsers.setZoom(Control::超文本浏览框1, percent_);
}

void PlayerZoom::apply(Viewer& v, int percent) {
    percent_ = percent;
    v.browsers.setZoom(Control::超文本浏览框1, percent_);
}

}  // namespace lantu
