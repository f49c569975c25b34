#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace lantu {

// One item record of catalog content: the text and its zero byte, then five
// little-endian 32-bit integers.
struct CatalogRecord {
    std::string_view text;
    std::int32_t image = 0;
    std::int32_t selectedImage = 0;
    std::int32_t value = 0;
    std::uint32_t flags = 0;
    std::int32_t depth = 0;
};

inline constexpr std::size_t kRecordFieldsSize = 20;  // the five integers
inline constexpr std::size_t kFlagsOffset = 12;       // within the five integers
inline constexpr std::size_t kDepthOffset = 16;
inline constexpr std::size_t kRecordOverhead = 1 + kRecordFieldsSize;
inline constexpr std::size_t kWrittenTextLimit = 510;  // longer texts are cut when written
inline constexpr std::uint32_t kFlagBold = 1u << 0;
inline constexpr std::uint32_t kFlagExpanded = 1u << 1;
inline constexpr int kStateImageShift = 28;
inline constexpr std::uint32_t kFlagsKept = kFlagBold | kFlagExpanded | (0xFu << kStateImageShift);

inline std::int32_t loadInt32(const char* p) {
    auto b = [p](int k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[k])); };
    return static_cast<std::int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
}

inline void storeInt32(char* p, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) {
        p[k] = static_cast<char>(v >> (8 * k));
    }
}

// The record at pos, and in *next the position after it; nullopt when the
// content ends inside the record.
std::optional<CatalogRecord> readCatalogRecord(std::string_view content, std::size_t pos,
                                               std::size_t* next);

// Writes the record with its text as given (which holds no zero byte) and only
// the flag bits a tree keeps; returns the end of what was written.
char* writeCatalogRecord(char* out, const CatalogRecord& record);
void appendCatalogRecord(Bytes& content, const CatalogRecord& record);

}  // namespace lantu
