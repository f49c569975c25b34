#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "net/http.h"

namespace lantu {

// The query only asks whether a server answers, so it gives up long before a
// fetch would: three queries and the pauses between them stay under 20 s.
inline constexpr HttpLimits kConnectivityLimits{
    .connectTimeout = std::chrono::seconds(3),
    .stallTimeout = std::chrono::seconds(5),
    .transferTimeout = std::chrono::seconds(5),
};

// One question: is this computer online?
using ConnectivityQuery = std::function<bool()>;

// False when the operating system knows of no network; else whether the
// built-in probe page opens. A probe page on the loopback host is asked
// without the operating system's opinion, so a local demo works offline.
bool queryConnectivity();

// The same question against another probe page; tests use their own server.
bool queryConnectivityAt(std::string_view probeAddress);

// Whether any network interface other than loopback is up (platform).
bool systemReportsNetwork();

}  // namespace lantu
