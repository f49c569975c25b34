#include "net/http.h"

namespace lantu {

Bytes httpGet(std::string_view address) {
    return httpGetWithin(address, HttpLimits{});
}

}  // namespace lantu
