#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Catalog content written byte by byte for the tests, independently of the
// code under test.
namespace lantu::testing {

inline std::string le32(std::uint32_t v) {
    std::string s(4, '\0');
    for (int k = 0; k < 4; ++k) {
        s[static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
    }
    return s;
}

struct Rec {
    std::string text;
    std::int32_t depth = 1;
    std::int32_t image = 0;
    std::int32_t selectedImage = 0;
    std::int32_t value = 0;
    std::uint32_t flags = 0;
};

inline std::string record(const Rec& r) {
    return r.text + std::string(1, '\0') + le32(static_cast<std::uint32_t>(r.image)) +
           le32(static_cast<std::uint32_t>(r.selectedImage)) +
           le32(static_cast<std::uint32_t>(r.value)) + le32(r.flags) +
           le32(static_cast<std::uint32_t>(r.depth));
}

inline std::string content(std::initializer_list<Rec> records) {
    std::string c;
    for (const Rec& r : records) {
        c += record(r);
    }
    return c;
}

}  // namespace lantu::testing
