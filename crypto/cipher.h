#pragma once

#include <string_view>

#include "base/bytes.h"

namespace lantu {

// 2 = RC4; any other value means the DES container.
enum class CipherAlgorithm : int { DesContainer = 1, Rc4 = 2 };

// An empty result means failure.
Bytes decipherData(std::string_view data, std::string_view password,
                   CipherAlgorithm algorithm = CipherAlgorithm::DesContainer);
Bytes encipherData(std::string_view data, std::string_view password,
                   CipherAlgorithm algorithm = CipherAlgorithm::DesContainer);

}  // namespace lantu
