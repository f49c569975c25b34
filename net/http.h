#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace lantu {

// How long a fetch may wait and how much it may hold. A dead or endless server
// must not hang the viewer or exhaust its memory.
struct HttpLimits {
    std::chrono::milliseconds connectTimeout{15'000};
    std::chrono::milliseconds stallTimeout{30'000};  // no byte at all for this long
    // The whole fetch, redirects included: a server that trickles a byte now
    // and then never stalls, yet must not hold the viewer for good.
    std::chrono::milliseconds transferTimeout{300'000};
    std::uint64_t maxBodyBytes = std::uint64_t{256} << 20;
};

// The body at `address`, whatever the status, as agent "HTTPREAD", always from
// the origin server, redirects followed. Empty when the address cannot be
// opened or the body is incomplete, too large or stalls. Never throws.
Bytes httpGet(std::string_view address);

// The same within other limits; tests shorten them.
Bytes httpGetWithin(std::string_view address, const HttpLimits& limits);

// True when a GET of `address` as `agent` is answered by a server (any status)
// within `limits`; the body is not read.
bool httpOpens(std::string_view address, std::string_view agent, const HttpLimits& limits);

}  // namespace lantu
