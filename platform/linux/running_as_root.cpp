#include "base/running_as_root.h"

#include <unistd.h>

namespace lantu {

bool runningAsRoot() {
    return geteuid() == 0;
}

}  // namespace lantu
