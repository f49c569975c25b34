#include "net/http_body.h"

#include <utility>

namespace lantu {

bool HttpBody::announce(std::uint64_t contentLength) {
    announced_ = contentLength;
    refused_ = refused_ || contentLength > maxBytes_;
    return !refused_;
}

bool HttpBody::append(std::string_view bytes) {
    refused_ = refused_ || bytes.size() > maxBytes_ - bytes_.size();
    if (!refused_) {
        bytes_.append(bytes);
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
