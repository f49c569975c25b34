/*
 * Replaces the player's page. The leaving lesson is noted, the browser blanked and events pumped,
 * then the page is kept in state and written into the fresh document; with no document, it is kept
 * but not written.
 */
#include "viewer/player_page.h"

#include <utility>

#include "base/text_codec.h"
#include "viewer/learning_handlers.h"
#include "viewer/pump_events.h"

namespace lantu {

void writePlayerPage(Viewer& v, Text page) {
    notePlayerPageLeaving(v);
    v.browsers.navigate(Control::超文本浏览框1, "");
    pumpEvents(v.clock, 1);
    v.state.currentPlayerPage = std::move(page);
    v.state.playerDocument = v.browsers.document(Control::超文本浏览框1);
    if (v.state.playerDocument) {
        v.state.playerDocument->write(gbkToUtf8Lossy(v.state.currentPlayerPage));
    }
}

}  // namespace lantu
