#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace lantu {

// 2 = RC4; any other value means the DES container.
enum class CipherAlgorithm : int { DesContainer = 1, Rc4 = 2 };

// The DES container: a 4-byte length word, the data, zero bytes to the end of
// the last 8-byte block. The length word is a positive 32-bit number.
inline constexpr std::size_t kContainerLengthField = 4;
inline constexpr std::size_t kContainerBlock = 8;
inline constexpr std::uint64_t kLargestContainerData = 0x7FFFFFFF;

constexpr std::uint64_t containerSize(std::uint64_t dataSize) {
    return (kContainerLengthField + dataSize + kContainerBlock - 1) / kContainerBlock *
           kContainerBlock;
}
inline constexpr std::uint64_t kLargestContainer = containerSize(kLargestContainerData);

// An empty result means failure.
Bytes decipherData(std::string_view data, std::string_view password,
                   CipherAlgorithm algorithm = CipherAlgorithm::DesContainer);
Bytes encipherData(std::string_view data, std::string_view password,
                   CipherAlgorithm algorithm = CipherAlgorithm::DesContainer);

// The DES container deciphered in its own memory, for data of tens of
// megabytes: `data` becomes the plain data, or empty when it is no container.
void decipherContainerInPlace(Bytes& data, std::string_view password);

}  // namespace lantu
