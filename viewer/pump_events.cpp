#include "viewer/pump_events.h"

namespace lantu {

void pumpEvents(Clock& clock, int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    const std::uint32_t start = clock.tickCount();
    do {
        clock.processPendingEvents();
    } while (clock.tickCount() - start <= static_cast<std::uint32_t>(milliseconds));
}

}  // namespace lantu
