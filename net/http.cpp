#include "net/http.h"

namespace lantu {

Bytes httpGet(std::string_view address) {
    return httpGet(address, HttpLimits{});
}

}  // namespace lantu
