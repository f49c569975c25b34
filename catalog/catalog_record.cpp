/*
 * Reads and writes catalog records laid out as a zero-terminated text followed by five
 * little-endian 32-bit fields. The reader finds the text's end with memchr and reports where the
 * next record starts. The append function grows a buffer by exactly one record and has the writer
 * fill it.
 */
#include "catalog/catalog_record.h"

#include <cstring>

namespace lantu {

std::optional<CatalogRecord> readCatalogRecord(std::string_view content, std::size_t pos,
                                               std::size_t* next) {
    if (pos >= content.size()) {
        return std::nullopt;
    }
    const char* begin = content.data() + pos;
    std::size_t rest = content.size() - pos;
    const void* zero = std::memchr(begin, 0, rest);
    if (zero == nullptr) {
        return std::nullopt;
    }
    std::size_t textLength = static_cast<const char*>(zero) - begin;
    // rest counts the text, its zero byte and the fields. For example, rest 25 with a 3-byte text
    // leaves 21 bytes, which is at least 20, so the record is read.
    if (rest - textLength - 1 < kRecordFieldsSize) {
        return std::nullopt;
    }
    const char* fields = begin + textLength + 1;
    *next = pos + textLength + kRecordOverhead;
    return CatalogRecord{std::string_view(begin, textLength),
                         loadInt32(fields),
                         loadInt32(fields + 4),
                         loadInt32(fields + 8),
                         static_cast<std::uint32_t>(loadInt32(fields + 12)),
                         loadInt32(fields + 16)};
}

char* writeCatalogRecord(char* out, const CatalogRecord& record) {
    std::memcpy(out, record.text.data(), record.text.size());
    out += record.text.size();
    *out++ = 0;
    storeInt32(out, static_cast<std::uint32_t>(record.image));
    storeInt32(out + 4, static_cast<std::uint32_t>(record.selectedImage));
    storeInt32(out + 8, static_cast<std::uint32_t>(record.value));
    // Only the bold, expanded and four state-image bits are written; other flag bits become zero.
    storeInt32(out + 12, record.flags & kFlagsKept);
    storeInt32(out + 16, static_cast<std::uint32_t>(record.depth));
    return out + kRecordFieldsSize;
}

void appendCatalogRecord(Bytes& content, const CatalogRecord& record) {
    std::size_t at = content.size();
    // The text length plus kRecordOverhead is exactly what writeCatalogRecord fills.
    content.resize(at + record.text.size() + kRecordOverhead);
    writeCatalogRecord(content.data() + at, record);
}

}  // namespace lantu
