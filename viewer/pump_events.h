#pragma once

#include "viewer/ports.h"

namespace lantu {

// Processes pending events until `milliseconds` have passed, at least once;
// returns at once for 0 or less. Other handlers may run inside it.
void pumpEvents(Clock& clock, int milliseconds);

}  // namespace lantu
