#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The pinyin readings of every character a GBK title can hold, generated at
// build time from Unicode's Unihan database (catalog/generate_pinyin_readings.py).
// A character is its index: an ASCII byte itself, a two-byte GBK character
// 128 + (lead - 0x81) * 191 + (trail - 0x40). Each index names a reading set:
// the spellings of its readings without tones, ü spelt both v and u; letters
// and digits read as themselves.
namespace lantu::pinyin {

inline constexpr int kLongestSyllable = 6;
inline constexpr int kCharacterCount = 128 + 126 * 191;
// Sets without readings: a character that breaks a run of spelling characters,
// and one (a space, a punctuation mark) that is passed over.
inline constexpr int kBreaks = 0;
inline constexpr int kPassedOver = 1;

extern const int kSyllableCount;
extern const int kReadingSetCount;
extern const char kSyllables[][kLongestSyllable + 1];
extern const std::uint16_t kSetStarts[];
extern const std::uint16_t kSetMembers[];
extern const std::uint16_t kCharacterSets[];

// The index of a two-byte character, or -1 for a lead or trail byte outside GBK.
inline int characterIndex(unsigned char lead, unsigned char trail) {
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE) {
        return -1;
    }
    return 128 + (lead - 0x81) * 191 + (trail - 0x40);
}

inline std::span<const std::uint16_t> readingSet(int set) {
    return {kSetMembers + kSetStarts[set], kSetMembers + kSetStarts[set + 1]};
}

inline std::string_view syllable(int id) {
    return kSyllables[id];
}

}  // namespace lantu::pinyin
