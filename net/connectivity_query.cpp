#include "net/connectivity.h"
#include "net/http.h"
#include "net/web_address.h"
#include "shell/builtin_texts.h"

namespace lantu {

bool queryConnectivity() {
    Text probeAddress = loadBuiltinText(builtin::connectivityProbeAddress());
    if (!isLoopbackAddress(probeAddress) && !systemReportsNetwork()) {
        return false;
    }
    return httpOpens(probeAddress, "test");
}

}  // namespace lantu
