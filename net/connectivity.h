#pragma once

namespace lantu {

class Clock;

// One question: is this computer online (the probe page can be opened)?
bool queryConnectivity();

// Up to three queries, 1000 ms apart (blocking sleeps on `clock`).
bool probeConnectivity(Clock& clock);

}  // namespace lantu
