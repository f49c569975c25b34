#include <string.h>

#include "base/find_bytes.h"

namespace lantu {

std::size_t findBytes(std::string_view haystack, std::string_view needle) {
    const void* found = memmem(haystack.data(), haystack.size(), needle.data(), needle.size());
    if (found == nullptr) {
        return std::string_view::npos;
    }
    return static_cast<std::size_t>(static_cast<const char*>(found) - haystack.data());
}

}  // namespace lantu
