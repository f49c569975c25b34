#include <ifaddrs.h>
#include <net/if.h>

#include "net/connectivity.h"

namespace lantu {

bool systemReportsNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool found = false;
    for (ifaddrs* i = interfaces; i && !found; i = i->ifa_next) {
        found = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
                !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace lantu
