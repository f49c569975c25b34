#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "crypto/des.h"
#include "crypto/des_on_every_core.h"
#include "fuzz/fuzz_check.h"

// The first byte picks how far before its block each result lands (0 to 8)
// and how many blocks there are beyond the size that is shared out among the
// threads; the next eight are the key; the rest, repeated, are the blocks.
// Every core gives the bytes one core gives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kShared = (256 << 10) / 8;
    if (size < 10) {
        return 0;
    }
    const std::size_t shift = data[0] % 9;
    const std::size_t blocks = kShared + data[0] * 97u;
    std::array<std::uint8_t, 8> key;
    std::copy_n(data + 1, 8, key.begin());
    const lantu::DesKeySchedule schedule =
        lantu::desKeySchedule(key, lantu::DesDirection::Decipher);

    std::vector<unsigned char> buffer(shift + 8 * blocks);
    for (std::size_t i = shift; i < buffer.size(); ++i) {
        buffer[i] = data[9 + (i - shift) % (size - 9)];
    }
    std::vector<unsigned char> oneCore(8 * blocks);
    lantu::desBlocks(schedule, buffer.data() + shift, oneCore.data(), blocks);
    const std::vector<unsigned char> tail(buffer.end() - static_cast<std::ptrdiff_t>(shift),
                                          buffer.end());

    lantu::desBlocksOnEveryCore(schedule, buffer.data() + shift, buffer.data(), blocks);
    require(std::memcmp(buffer.data(), oneCore.data(), oneCore.size()) == 0,
            "every core gives what one core gives");
    require(std::equal(tail.begin(), tail.end(), buffer.end() - static_cast<std::ptrdiff_t>(shift)),
            "the bytes after the results are left alone");
    return 0;
}
