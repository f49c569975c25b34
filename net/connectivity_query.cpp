#include "net/connectivity.h"

#include "net/web_address.h"
#include "texts/builtin_texts.h"

namespace lantu {

bool queryConnectivity() {
    return queryConnectivityAt(loadBuiltinText(builtin::connectivityProbeAddress()));
}

bool queryConnectivityAt(std::string_view probeAddress) {
    if (!isLoopbackAddress(probeAddress) && !systemReportsNetwork()) {
        return false;
    }
    return httpOpens(probeAddress, "test", kConnectivityLimits);
}

}  // namespace lantu
