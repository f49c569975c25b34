#include "catalog/catalog_envelope.h"

#include <cstdint>
#include <cstring>

#include "shell/builtin_texts.h"
#include "shell/cipher.h"

namespace lantu {
// Each XOR pass acts with the low byte of its key only, so the two passes are
// one pass with the two bytes combined; it runs a word at a time because a
// million-item catalog is tens of megabytes.
void applyContentKeys(Bytes& bytes) {
    auto [first, second] = builtin::catalogContentKeys();
    auto key = static_cast<unsigned char>((first ^ second) & 0xFF);
    const std::uint64_t wide = 0x0101010101010101ull * key;
    char* p = bytes.data();
    std::size_t n = bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        word ^= wide;
        std::memcpy(p + i, &word, 8);
    }
    for (; i < n; ++i) {
        p[i] = static_cast<char>(p[i] ^ key);
    }
}

Bytes decodeCatalog(std::string_view bytes) {
    Bytes content = decipherData(bytes, loadBuiltinText(builtin::catalogPassword()),
                                 CipherAlgorithm::DesContainer);
    applyContentKeys(content);
    return content;
}

Bytes encodeCatalog(std::string_view content) {
    Bytes scrambled(content);
    applyContentKeys(scrambled);
    return encipherData(scrambled, loadBuiltinText(builtin::catalogPassword()),
                        CipherAlgorithm::DesContainer);
}

}  // namespace lantu
