#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace lantu {

// A text kept out of plain sight: stored bytes and the recipe that turns them
// back into text at the moment of use.
struct BuiltinText {
    enum class Recipe { Scrambled, Enciphered };

    std::string_view stored;
    Recipe recipe = Recipe::Scrambled;
    std::uint32_t key1 = 0;  // Scrambled: the two XOR keys, applied in order
    std::uint32_t key2 = 0;
    std::string_view password;  // Enciphered: the RC4 password (GBK)
};

Text bytesToText(std::string_view bytes);
Text loadBuiltinText(const BuiltinText& text);

}  // namespace lantu
