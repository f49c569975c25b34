#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstring>

#include "bench/catalog_sample.h"
#include "catalog/catalog_envelope.h"
#include "catalog/catalog_search.h"
#include "catalog/catalog_tree.h"
#include "catalog/pinyin_search.h"

namespace lantu {
namespace {

constexpr int kItems = 1'000'000;

const std::string& sample() {
    static const std::string content = bench::sampleContent(kItems);
    return content;
}

void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// The machine's memory speed, for comparing the others with.
void BM_Memcpy(benchmark::State& state) {
    const std::string& content = sample();
    std::string copy(content.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), content.data(), content.size());
        benchmark::ClobberMemory();
    }
    setBytes(state, content.size());
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ContentKeys(benchmark::State& state) {
    Bytes content = sample();
    for (auto _ : state) {
        applyContentKeys(content);
        benchmark::ClobberMemory();
    }
    setBytes(state, content.size());
}
BENCHMARK(BM_ContentKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

// What loading a catalog file costs: the envelope, the tree, and writing it back.
void BM_DecodeSetGetContent(benchmark::State& state) {
    const Bytes file = encodeCatalog(sample());
    for (auto _ : state) {
        CatalogTree tree;
        tree.setContent(decodeCatalog(file));
        Bytes content = tree.getContent();
        benchmark::DoNotOptimize(content.data());
    }
    setBytes(state, sample().size());
}
BENCHMARK(BM_DecodeSetGetContent)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetContent(benchmark::State& state) {
    const std::string& content = sample();
    CatalogTree tree;
    for (auto _ : state) {
        tree.setContent(content);
        benchmark::DoNotOptimize(tree.itemCount());
    }
    setBytes(state, content.size());
    tree.setContent("");
    auto heap = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    std::size_t before = heap();
    CatalogTree fresh;
    fresh.setContent(content);
    state.counters["memory/content"] =
        static_cast<double>(heap() - before) / static_cast<double>(content.size());
}
BENCHMARK(BM_SetContent)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GetContent(benchmark::State& state) {
    CatalogTree tree;
    tree.setContent(sample());
    for (auto _ : state) {
        Bytes content = tree.getContent();
        benchmark::DoNotOptimize(content.data());
    }
    setBytes(state, sample().size());
}
BENCHMARK(BM_GetContent)->Unit(benchmark::kMillisecond)->UseRealTime();

void search(benchmark::State& state, const std::string& content, const std::string& text) {
    CatalogTree tree;
    tree.setContent(content);
    std::size_t results = 0;
    for (auto _ : state) {
        results = searchLessons(tree, text).items.size();
    }
    setBytes(state, content.size());
    state.counters["results"] = static_cast<double>(results);
}

// Four Chinese characters (直通车推), as a user types them, that the sample holds
// only by chance.
void BM_SearchRare(benchmark::State& state) {
    search(state, sample(), "\xD6\xB1\xCD\xA8\xB3\xB5\xCD\xC6");
}
BENCHMARK(BM_SearchRare)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text occurs in every title at every odd offset and is never found.
void BM_SearchWorst(benchmark::State& state) {
    static const std::string content = bench::uniformContent(kItems, 14);
    search(state, content, "\xA1\xB0\xA1\xB0");
}
BENCHMARK(BM_SearchWorst)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every lesson is a result.
void BM_SearchEverywhere(benchmark::State& state) {
    static const std::string content = bench::uniformContent(kItems, 14);
    search(state, content, "\xB0\xA1\xB0\xA1");
}
BENCHMARK(BM_SearchEverywhere)->Unit(benchmark::kMillisecond)->UseRealTime();

using Clock = std::chrono::steady_clock;

// Each query's mean time, and "ratio": the pinyin query's over the literal one's.
void reportTurns(benchmark::State& state, Clock::duration pinyinTime, Clock::duration literalTime) {
    auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["pinyin_ms"] = ms(pinyinTime);
    state.counters["literal_ms"] = ms(literalTime);
    state.counters["ratio"] = ms(pinyinTime) / ms(literalTime);
}

// The viewer's search, the text then its pinyin, with a pinyin query and a
// literal one of the same length taking turns, so that a busy machine slows
// both alike. The tree keeps its titles' spellings from the first pinyin query on, as the
// viewer's does: this is every query after the first.
void searchInTurns(benchmark::State& state, const std::string& pinyin, const std::string& literal) {
    CatalogTree tree;
    tree.setContent(sample());
    searchLessonsAndPinyin(tree, pinyin);
    Clock::duration pinyinTime{};
    Clock::duration literalTime{};
    std::size_t results = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(searchLessonsAndPinyin(tree, literal).items.size());
        Clock::time_point middle = Clock::now();
        results = searchLessonsAndPinyin(tree, pinyin).items.size();
        Clock::time_point end = Clock::now();
        literalTime += middle - start;
        pinyinTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    reportTurns(state, pinyinTime, literalTime);
    state.counters["results"] = static_cast<double>(results);
}

// Texts as a user types them, each pinyin query against Chinese of as many
// bytes, or one more where an odd length leaves no whole character: a longer
// text is no slower to search for.
const std::string kZhiTongChe = "\xD6\xB1\xCD\xA8\xB3\xB5";  // 直通车
const std::string kTuiGuang = "\xCD\xC6\xB9\xE3";            // 推广

// Full pinyin of 直通车 against 直通车推广: ten bytes each.
void BM_PinyinAgainstLiteral(benchmark::State& state) {
    searchInTurns(state, "zhitongche", kZhiTongChe + kTuiGuang);
}
BENCHMARK(BM_PinyinAgainstLiteral)->Unit(benchmark::kMillisecond)->UseManualTime();

// The initials of 直通车推广 (five bytes) against 直通车 (six).
void BM_InitialsAgainstLiteral(benchmark::State& state) {
    searchInTurns(state, "ztctg", kZhiTongChe);
}
BENCHMARK(BM_InitialsAgainstLiteral)->Unit(benchmark::kMillisecond)->UseManualTime();

// Initials mixed with a full syllable (seven bytes) against 直通车推 (eight).
void BM_MixedAgainstLiteral(benchmark::State& state) {
    searchInTurns(state, "zhitctg", kZhiTongChe + kTuiGuang.substr(0, 2));
}
BENCHMARK(BM_MixedAgainstLiteral)->Unit(benchmark::kMillisecond)->UseManualTime();

// Neither finds a lesson: meiyouzhemenke against 没有这门课程了, fourteen bytes each.
void BM_NothingAgainstLiteral(benchmark::State& state) {
    searchInTurns(state, "meiyouzhemenke",
                  "\xC3\xBB\xD3\xD0\xD5\xE2\xC3\xC5\xBF\xCE\xB3\xCC\xC1\xCB");
}
BENCHMARK(BM_NothingAgainstLiteral)->Unit(benchmark::kMillisecond)->UseManualTime();

// A tree's first pinyin query, which makes its titles' spellings, against a
// literal query of the same length on the same tree.
void BM_FirstPinyinAgainstLiteral(benchmark::State& state) {
    Clock::duration pinyinTime{};
    Clock::duration literalTime{};
    for (auto _ : state) {
        CatalogTree tree;
        tree.setContent(sample());
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(searchLessonsAndPinyin(tree, kZhiTongChe + kTuiGuang));
        Clock::time_point middle = Clock::now();
        benchmark::DoNotOptimize(searchLessonsAndPinyin(tree, "zhitongche"));
        Clock::time_point end = Clock::now();
        literalTime += middle - start;
        pinyinTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    reportTurns(state, pinyinTime, literalTime);
}
BENCHMARK(BM_FirstPinyinAgainstLiteral)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace lantu

BENCHMARK_MAIN();
