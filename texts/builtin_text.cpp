#include "texts/builtin_text.h"

#include "crypto/cipher.h"
#include "crypto/xor_pass.h"

namespace lantu {

Text bytesToText(std::string_view bytes) {
    return Text(bytes.substr(0, bytes.find('\0')));
}

Text loadBuiltinText(const BuiltinText& text) {
    if (text.recipe == BuiltinText::Recipe::Enciphered) {
        return bytesToText(decipherData(text.stored, text.password, CipherAlgorithm::Rc4));
    }
    return bytesToText(xorBytes(xorBytes(text.stored, text.key1), text.key2));
}

}  // namespace lantu
