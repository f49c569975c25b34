#include "catalog/catalog_envelope.h"

#include "shell/builtin_text.h"
#include "shell/builtin_texts.h"
#include "shell/cipher.h"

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
