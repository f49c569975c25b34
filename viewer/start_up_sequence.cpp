#include "viewer/start_up_sequence.h"

#include "base/text_codec.h"
#include "texts/builtin_texts.h"
#include "viewer/badge_image.h"
#include "viewer/badge_placement.h"
#include "viewer/learning_handlers.h"
#include "viewer/pump_events.h"

namespace lantu {
namespace {

std::string address(const BuiltinText& text) {
    return gbkToUtf8Lossy(loadBuiltinText(text));
}

}  // namespace

void runStartUpSequence(Viewer& viewer) {
    Browsers& browsers = viewer.browsers;
    browsers.navigate(Control::超文本浏览框1, "");
    viewer.state.currentPlayerPage.clear();
    pumpEvents(viewer.clock, 1);
    browsers.navigate(Control::超文本浏览框1, address(builtin::startPageAddress()));
    pumpEvents(viewer.clock, 300);
    browsers.refresh(Control::超文本浏览框2);
    browsers.refresh(Control::超文本浏览框1);

    viewer.window.show();
    viewer.window.acceptDrops();
    pumpEvents(viewer.clock, 1);
    browsers.navigate(Control::超文本浏览框2, address(builtin::downloadAreaAddress()));

    viewer.prompt.load();
    offerToContinue(viewer);
    viewer.badge.load();
    viewer.badge.draw(badgeImage());
    viewer.window.redraw();
    placeBadgeForCurrentState(viewer);
}

}  // namespace lantu
