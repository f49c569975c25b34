#include "crypto/xor_pass.h"

#include <cstring>

namespace lantu {

void xorBytesInPlace(Bytes& bytes, std::uint32_t key) {
    // Word by word: catalogs of tens of megabytes pass through here, and a
    // byte loop is left scalar by the compiler.
    const auto keyByte = static_cast<unsigned char>(key & 255);
    const std::uint64_t keyWord = 0x0101010101010101ull * keyByte;
    char* p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        word ^= keyWord;
        std::memcpy(p + i, &word, 8);
    }
    for (; i < n; ++i) {
        p[i] = static_cast<char>(static_cast<unsigned char>(p[i]) ^ keyByte);
    }
}

Bytes xorBytes(std::string_view bytes, std::uint32_t key) {
    Bytes out(bytes);
    xorBytesInPlace(out, key);
    return out;
}

}  // namespace lantu
