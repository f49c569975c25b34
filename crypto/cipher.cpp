#include "crypto/cipher.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>

#include "crypto/des.h"
#include "crypto/des_on_every_core.h"
#include "crypto/rc4.h"

namespace lantu {
namespace {

constexpr std::size_t kBlock = kContainerBlock;
constexpr std::size_t kLengthField = kContainerLengthField;

// A password ends at its first zero byte.
std::string_view passwordBytes(std::string_view password) {
    return password.substr(0, password.find('\0'));
}

std::uint8_t reverseBits(std::uint8_t byte) {
    std::uint8_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit) {
        reversed = static_cast<std::uint8_t>((reversed << 1) | ((byte >> bit) & 1));
    }
    return reversed;
}

// Folds the password into eight bytes and reverses the bits of each, so that a
// key byte's least significant bit stands where standard DES reads its first bit.
std::array<std::uint8_t, 8> containerKey(std::string_view password) {
    std::array<std::uint8_t, 8> key{};
    std::string_view bytes = passwordBytes(password);
    for (std::size_t p = 0; p < bytes.size(); ++p) {
        key[p % 8] ^= static_cast<std::uint8_t>(bytes[p]);
    }
    for (std::uint8_t& byte : key) {
        byte = reverseBits(byte);
    }
    return key;
}

unsigned char* bytesOf(Bytes& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

Bytes decipherContainer(std::string_view data, std::string_view password) {
    Bytes plain(data);
    decipherContainerInPlace(plain, password);
    return plain;
}

Bytes encipherContainer(std::string_view data, std::string_view password) {
    if (data.empty() || data.size() > kLargestContainerData) {
        return {};
    }
    const std::size_t plainSize = kLengthField + data.size();
    Bytes container((plainSize + kBlock - 1) / kBlock * kBlock, '\0');
    const auto length = static_cast<std::uint32_t>(data.size());
    for (std::size_t i = 0; i < kLengthField; ++i) {
        container[i] = static_cast<char>(length >> (8 * i));
    }
    std::memcpy(container.data() + kLengthField, data.data(), data.size());
    DesKeySchedule schedule = desKeySchedule(containerKey(password), DesDirection::Encipher);
    desBlocksOnEveryCore(schedule, bytesOf(container), bytesOf(container),
                         container.size() / kBlock);
    return container;
}

}  // namespace

// The plain data follows a 4-byte length field, so each block's result is
// written four bytes before the block: the data then starts where the
// container did, and nothing is copied.
void decipherContainerInPlace(Bytes& data, std::string_view password) {
    const std::size_t n = data.size();
    if (n == 0 || n % kBlock != 0) {
        data.clear();
        return;
    }
    DesKeySchedule schedule = desKeySchedule(containerKey(password), DesDirection::Decipher);

    // The length field sits in the first block alone, so the container is
    // judged before the rest is deciphered.
    unsigned char first[kBlock];
    desBlocks(schedule, bytesOf(data), first, 1);
    const std::int64_t length = static_cast<std::int32_t>(
        std::uint32_t{first[0]} | (std::uint32_t{first[1]} << 8) | (std::uint32_t{first[2]} << 16) |
        (std::uint32_t{first[3]} << 24));
    const auto size = static_cast<std::int64_t>(n);
    if (!(length > 0 && length <= size - static_cast<std::int64_t>(kLengthField) &&
          size < length + static_cast<std::int64_t>(kLengthField + kBlock))) {
        data.clear();
        return;
    }

    desBlocksOnEveryCore(schedule, bytesOf(data) + kBlock, bytesOf(data) + (kBlock - kLengthField),
                         n / kBlock - 1);
    std::memcpy(data.data(), first + kLengthField, kBlock - kLengthField);
    data.resize(static_cast<std::size_t>(length));
}

Bytes decipherData(std::string_view data, std::string_view password, CipherAlgorithm algorithm) {
    try {
        if (algorithm == CipherAlgorithm::Rc4) {
            return rc4(data, passwordBytes(password));
        }
        return decipherContainer(data, password);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

Bytes encipherData(std::string_view data, std::string_view password, CipherAlgorithm algorithm) {
    try {
        if (algorithm == CipherAlgorithm::Rc4) {
            return rc4(data, passwordBytes(password));
        }
        return encipherContainer(data, password);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace lantu
