#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "catalog/catalog_record.h"

// Catalog content the size of a large publisher's: chapters of twenty
// lessons, titles of Chinese characters with some ASCII, about 50 bytes a record.
namespace lantu::bench {

inline std::string sampleTitle(std::mt19937& random) {
    std::string title;
    int characters = 8 + static_cast<int>(random() % 12);
    for (int k = 0; k < characters; ++k) {
        if (random() % 5 == 0) {
            title += static_cast<char>('a' + random() % 26);
        } else {
            title += static_cast<char>(0xB0 + random() % 40);
            title += static_cast<char>(0xA1 + random() % 94);
        }
    }
    return title;
}

inline std::string sampleContent(int items) {
    std::mt19937 random(2024);
    std::string content;
    content.reserve(static_cast<std::size_t>(items) * 52);
    for (int i = 0; i < items; ++i) {
        bool chapter = i % 21 == 0;
        appendCatalogRecord(content, {sampleTitle(random), chapter ? 4 : 0, chapter ? 5 : 0,
                                      chapter ? 0 : 1000 + i, 0, chapter ? 1 : 2});
    }
    return content;
}

// Every title the same run of one Chinese character, so that a text made of
// that character's second byte then its first occurs at every odd offset and
// never at a character start.
inline std::string uniformContent(int items, int characters) {
    std::string title;
    for (int k = 0; k < characters; ++k) {
        title += "\xB0\xA1";
    }
    std::string content;
    for (int i = 0; i < items; ++i) {
        appendCatalogRecord(content, {title, 0, 0, i, 0, 1});
    }
    return content;
}

}  // namespace lantu::bench
