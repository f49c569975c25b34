#pragma once

#include "net/connectivity.h"
#include "viewer/ports.h"

namespace lantu {

// Up to three queries, 1000 ms apart (blocking sleeps on `clock`).
bool probeConnectivity(Clock& clock, const ConnectivityQuery& query = queryConnectivity);

}  // namespace lantu
