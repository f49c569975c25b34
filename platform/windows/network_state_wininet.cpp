#include <windows.h>
#include <wininet.h>

#include "net/connectivity.h"

namespace lantu {

bool systemReportsNetwork() {
    DWORD flags = 0;
    return InternetGetConnectedState(&flags, 0) != FALSE;
}

}  // namespace lantu
