#pragma once

#include <string_view>

#include "shell/bytes.h"

namespace lantu {

// The body at `address`, whatever the status; empty when nothing usable came.
// Never throws, never reports.
Bytes httpGet(std::string_view address);

}  // namespace lantu
