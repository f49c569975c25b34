#pragma once

namespace lantu {

// Whether the process runs with the super-user's rights.
bool runningAsRoot();

}  // namespace lantu
