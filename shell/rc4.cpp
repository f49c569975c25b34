#include "shell/rc4.h"

#include <cstdint>
#include <utility>

namespace lantu {

Bytes rc4(std::string_view data, std::string_view key) {
    // 32-bit cells: byte cells would cost a widening load and partial-register
    // writes in the tight loop below.
    std::uint32_t s[256];
    for (std::uint32_t i = 0; i < 256; ++i) {
        s[i] = i;
    }
    if (!key.empty()) {
        std::uint32_t j = 0;
        for (std::uint32_t i = 0; i < 256; ++i) {
            j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 255;
            std::swap(s[i], s[j]);
        }
    }

    Bytes out(data.size(), '\0');
    std::uint32_t i = 0;
    std::uint32_t j = 0;
    for (std::size_t k = 0; k < data.size(); ++k) {
        i = (i + 1) & 255;
        std::uint32_t si = s[i];
        j = (j + si) & 255;
        std::uint32_t sj = s[j];
        s[i] = sj;
        s[j] = si;
        out[k] = static_cast<char>(static_cast<unsigned char>(data[k]) ^ s[(si + sj) & 255]);
    }
    return out;
}

}  // namespace lantu
