#include "viewer/pump_events.h"

namespace lantu {

void pumpEvents(Clock& clock, int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    const std::uint32_t start = clock.tickCount();
    const auto limit = static_cast<std::uint32_t>(milliseconds);
    for (std::uint32_t passed = 0; passed <= limit; passed = clock.tickCount() - start) {
        clock.processEventsFor(static_cast<int>(limit + 1 - passed));
    }
}

}  // namespace lantu
