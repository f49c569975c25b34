#include "base/find_bytes.h"

namespace lantu {

// The C runtime here has no memmem; the library's search runs on memchr.
std::size_t findBytes(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle);
}

}  // namespace lantu
