#include "net/connectivity.h"

#include "net/http.h"
#include "net/web_address.h"
#include "shell/builtin_texts.h"
#include "ui/ports.h"

namespace lantu {

bool queryConnectivity() {
    Text probeAddress = loadBuiltinText(builtin::connectivityProbeAddress());
    if (!isLoopbackAddress(probeAddress) && !systemReportsNetwork()) {
        return false;
    }
    return httpOpens(probeAddress, "test");
}

bool probeConnectivity(Clock& clock) {
    return probeConnectivity(clock, queryConnectivity);
}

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
