#include "catalog/catalog_envelope.h"

#include "crypto/cipher.h"
#include "crypto/xor_pass.h"
#include "texts/builtin_texts.h"

namespace lantu {
// Each XOR pass acts with the low byte of its key only, so the two passes are
// one pass with the two keys combined.
void applyContentKeys(Bytes& bytes) {
    auto [first, second] = builtin::catalogContentKeys();
    xorBytesInPlace(bytes, first ^ second);
}

Bytes decodeCatalog(Bytes bytes) {
    decipherContainerInPlace(bytes, loadBuiltinText(builtin::catalogPassword()));
    applyContentKeys(bytes);
    return bytes;
}

Bytes encodeCatalog(std::string_view content) {
    Bytes scrambled(content);
    applyContentKeys(scrambled);
    return encipherData(scrambled, loadBuiltinText(builtin::catalogPassword()),
                        CipherAlgorithm::DesContainer);
}

}  // namespace lantu
