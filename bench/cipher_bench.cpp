// The data cipher side by side with OpenSSL's libcrypto on the same data.
// OpenSSL runs on one core, so BM_DesOneCore is the figure to set beside it.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdlib>
#include <random>

#include "crypto/cipher.h"
#include "crypto/des.h"
#include "crypto/xor_pass.h"

namespace {

constexpr std::size_t kSize = 16 << 20;
constexpr const char* kPassword = "bench1";

lantu::Bytes randomBytes(std::size_t n) {
    std::mt19937_64 random(42);
    lantu::Bytes bytes(n, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

// A 16 MB container: 16 MB less the length field of plain data.
const lantu::Bytes& container() {
    static const lantu::Bytes data =
        lantu::encipherData(randomBytes(kSize - lantu::kContainerLengthField), kPassword);
    return data;
}

void loadProviders() {
    static const bool loaded = OSSL_PROVIDER_load(nullptr, "default") != nullptr &&
                               OSSL_PROVIDER_load(nullptr, "legacy") != nullptr;
    if (!loaded) {
        std::abort();
    }
}

void opensslRun(benchmark::State& state, const EVP_CIPHER* cipher, const unsigned char* key,
                int keyLength, const lantu::Bytes& data) {
    lantu::Bytes out(data.size() + 16, '\0');
    for (auto _ : state) {
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_CipherInit_ex(ctx, cipher, nullptr, nullptr, nullptr, 0);
        EVP_CIPHER_CTX_set_key_length(ctx, keyLength);
        EVP_CipherInit_ex(ctx, nullptr, nullptr, key, nullptr, 0);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        int written = 0;
        EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(data.data()),
                         static_cast<int>(data.size()));
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// One core's speed: the blocks of the container on the calling thread alone.
void BM_DesOneCore(benchmark::State& state) {
    const lantu::Bytes& data = container();
    const lantu::DesKeySchedule schedule = lantu::desKeySchedule(
        {0x16, 0xce, 0x8a, 0xb6, 0x4c, 0x1e, 0, 0}, lantu::DesDirection::Decipher);
    lantu::Bytes out(data.size(), '\0');
    for (auto _ : state) {
        lantu::desBlocks(schedule, reinterpret_cast<const unsigned char*>(data.data()),
                         reinterpret_cast<unsigned char*>(out.data()), data.size() / 8);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// The whole container, copied and deciphered on every core: wall-clock time.
void BM_DesContainerDecipher(benchmark::State& state) {
    const lantu::Bytes& data = container();
    for (auto _ : state) {
        lantu::Bytes plain = lantu::decipherData(data, kPassword);
        if (plain.size() != kSize - lantu::kContainerLengthField) {
            state.SkipWithError("container rejected");
        }
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void BM_OpenSslDesEcbDecipher(benchmark::State& state) {
    loadProviders();
    // Any key: the work per block does not depend on it.
    const unsigned char key[8] = {0x16, 0xce, 0x8a, 0xb6, 0x4c, 0x1e, 0, 0};
    opensslRun(state, EVP_des_ecb(), key, 8, container());
}

void BM_Rc4(benchmark::State& state) {
    const lantu::Bytes& data = container();
    for (auto _ : state) {
        lantu::Bytes out = lantu::decipherData(data, kPassword, lantu::CipherAlgorithm::Rc4);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void BM_OpenSslRc4(benchmark::State& state) {
    loadProviders();
    opensslRun(state, EVP_rc4(), reinterpret_cast<const unsigned char*>(kPassword), 6, container());
}

void BM_XorBytes(benchmark::State& state) {
    const lantu::Bytes& data = container();
    for (auto _ : state) {
        lantu::Bytes out = lantu::xorBytes(data, 27183);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

}  // namespace

BENCHMARK(BM_DesOneCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesContainerDecipher)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenSslDesEcbDecipher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rc4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSslRc4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XorBytes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
