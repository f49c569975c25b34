#include "viewer/connectivity_probe.h"

namespace lantu {

bool probeConnectivity(Clock& clock, const ConnectivityQuery& query) {
    constexpr int kQueries = 3;
    constexpr int kPauseMilliseconds = 1000;
    for (int asked = 1; asked < kQueries; ++asked) {
        if (query()) {
            return true;
        }
        clock.sleep(kPauseMilliseconds);
    }
    return query();
}

}  // namespace lantu
