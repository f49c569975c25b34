#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace lantu {

// The body of one response as it arrives, kept to the rules that every
// platform's httpGet shares: a body is returned whole or not at all, and
// nothing larger than the limit is ever held.
class HttpBody {
public:
    explicit HttpBody(std::uint64_t maxBytes) : maxBytes_(maxBytes) {}

    // The response's Content-Length; 0 when it announced none and the body is
    // read to its end. False when the length is refused.
    bool announce(std::uint64_t contentLength);

    // False when the body grows beyond the limit; the transfer should stop.
    bool append(std::string_view bytes);

    // The body when the transfer completed and delivered what it announced,
    // else empty.
    Bytes finish(bool transferCompleted);

private:
    std::uint64_t maxBytes_;
    std::uint64_t announced_ = 0;
    bool refused_ = false;
    Bytes bytes_;
};

}  // namespace lantu
