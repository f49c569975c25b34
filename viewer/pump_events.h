#pragma once

#include "viewer/ports.h"

namespace lantu {

// Processes events as they come, waiting for them, until more than
// `milliseconds` have passed; at least one pass, none for 0 or less. Other
// handlers may run inside it.
void pumpEvents(Clock& clock, int milliseconds);

}  // namespace lantu
