#include "net/http_body.h"

#include <new>
#include <utility>

namespace lantu {

// A body the process has no memory for is refused like an oversized one: the
// fetch must never throw, and a 32-bit process runs out well below the limit.
bool HttpBody::announce(std::uint64_t contentLength) {
    announced_ = contentLength;
    refused_ = refused_ || contentLength > maxBytes_;
    try {
        if (!refused_) {
            bytes_.reserve(static_cast<std::size_t>(contentLength));
        }
    } catch (const std::bad_alloc&) {
        refused_ = true;
    }
    return !refused_;
}

bool HttpBody::append(std::string_view bytes) {
    refused_ = refused_ || bytes.size() > maxBytes_ - bytes_.size();
    try {
        if (!refused_) {
            bytes_.append(bytes);
        }
    } catch (const std::bad_alloc&) {
        refused_ = true;
        bytes_ = Bytes();
    }
    return !refused_;
}

Bytes HttpBody::finish(bool transferCompleted) {
    // A body cut short would pass for a different, shorter document (or, padded,
    // for one ending in zero bytes): the caller gets nothing instead.
    bool whole = transferCompleted && !refused_ && (announced_ == 0 || bytes_.size() == announced_);
    return whole ? std::exchange(bytes_, Bytes()) : Bytes();
}

}  // namespace lantu
