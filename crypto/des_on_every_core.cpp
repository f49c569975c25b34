#include "crypto/des_on_every_core.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace lantu {
namespace {

constexpr std::size_t kBlock = 8;
// Below this a thread costs more than its share of the work saves.
constexpr std::size_t kSmallestSplit = (256 << 10) / kBlock;

struct Range {
    std::size_t first;
    std::size_t end;
};

std::vector<Range> rangesFor(std::size_t blocks) {
    const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = blocks < kSmallestSplit ? 1 : std::min(threads, blocks);
    std::vector<Range> ranges;
    for (std::size_t k = 0; k < count; ++k) {
        ranges.push_back({blocks * k / count, blocks * (k + 1) / count});
    }
    return ranges;
}

}  // namespace

// When results land before their blocks, the first block of a range writes
// into the last block of the range before it, which that range's thread may
// not have read yet. So the first block of every range is done before the
// threads start and stored after they end; within a range the blocks go in
// order, each read before its result is written.
void desBlocksOnEveryCore(const DesKeySchedule& schedule, const unsigned char* in,
                          unsigned char* out, std::size_t blocks) {
    const std::vector<Range> ranges = rangesFor(blocks);
    if (ranges.size() == 1) {
        desBlocks(schedule, in, out, blocks);
        return;
    }
    std::vector<std::array<unsigned char, kBlock>> firsts(ranges.size());
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        desBlocks(schedule, in + kBlock * ranges[k].first, firsts[k].data(), 1);
    }
    auto rest = [&](const Range& r) {
        const std::size_t from = r.first + 1;
        desBlocks(schedule, in + kBlock * from, out + kBlock * from, r.end - from);
    };
    std::vector<std::thread> threads;
    threads.reserve(ranges.size() - 1);
    for (std::size_t k = 1; k < ranges.size(); ++k) {
        try {
            threads.emplace_back(rest, ranges[k]);
        } catch (const std::system_error&) {
            rest(ranges[k]);  // no thread to be had: the calling thread does the range
        }
    }
    rest(ranges[0]);
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        std::memcpy(out + kBlock * ranges[k].first, firsts[k].data(), kBlock);
    }
}

}  // namespace lantu
