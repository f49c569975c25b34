#pragma once

#include <string_view>

#include "shell/bytes.h"

namespace lantu {

// 2 = RC4; any other value means the DES container.
enum class CipherAlgorithm : int { DesContainer = 1, Rc4 = 2 };

// An empty result means failure.
Bytes decipherData(std::string_view data, std::string_view password,
                   CipherAlgorithm algorithm = CipherAlgorithm::DesContainer);
Bytes encipherData(std::string_view data, std::string_view password,
                   CipherAlgorithm algorithm = CipherAlgorithm::DesContainer);

// The DES container deciphered in its own memory, for data of tens of
// megabytes: `data` becomes the plain data, or empty when it is no container.
void decipherContainerInPlace(Bytes& data, std::string_view password);

}  // namespace lantu
