#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdio>

#include "bench/ratio.h"
#include "bench/seconds_since.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/md5.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "state/data_manager.h"
#include "state/security_player_prefs.h"

namespace {

void UseMemoryStore() {
    static bool installed = false;
    if (installed) return;
    engine::InstallPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    state::SecurityPlayerPrefs::Configure(state::SecurityKeys::FromSettings());
    installed = true;
}

// The baselines' cipher: AES-256-CBC through EVP with one context whose key schedule is kept,
// only the IV set again per message.
class KeptCipher {
public:
    explicit KeptCipher(int encrypt) : ctx_(EVP_CIPHER_CTX_new()), encrypt_(encrypt) {
        const unsigned char key[32] = {7}, iv[16] = {9};
        EVP_CipherInit_ex2(ctx_, EVP_aes_256_cbc(), key, iv, encrypt_, nullptr);
    }
    ~KeptCipher() { EVP_CIPHER_CTX_free(ctx_); }
    KeptCipher(const KeptCipher&) = delete;
    KeptCipher& operator=(const KeptCipher&) = delete;

    int Run(const unsigned char* in, int size, unsigned char* out) {
        const unsigned char iv[16] = {9};
        int written = 0, last = 0;
        EVP_CipherInit_ex2(ctx_, nullptr, nullptr, iv, encrypt_, nullptr);
        EVP_CipherUpdate(ctx_, out, &written, in, size);
        EVP_CipherFinal_ex(ctx_, out + written, &last);
        return written + last;
    }

private:
    EVP_CIPHER_CTX* ctx_;
    int encrypt_;
};

// The work an encrypted read cannot avoid: hash the key, decode, decrypt, hash the value.
class BareRead {
public:
    BareRead() : encrypt_(1), decrypt_(0) {
        const std::string plain = "123456.789" + engine::Md5Hex("123456.789");
        unsigned char sealed[64];
        const int sealedSize = encrypt_.Run(reinterpret_cast<const unsigned char*>(plain.data()),
                                            static_cast<int>(plain.size()), sealed);
        encoded_ = engine::Base64Encode(engine::ByteView(sealed, static_cast<std::size_t>(sealedSize)));
    }
    void operator()() {
        benchmark::DoNotOptimize(engine::Md5Hex("Crystal" + std::string(24, 'k')));
        auto bytes = engine::Base64Decode(encoded_);
        const int size = decrypt_.Run(bytes->data(), static_cast<int>(bytes->size()), opened_);
        benchmark::DoNotOptimize(engine::Md5Hex(std::string_view(reinterpret_cast<char*>(opened_), 10)));
        benchmark::DoNotOptimize(size);
    }

private:
    KeptCipher encrypt_, decrypt_;
    std::string encoded_;
    unsigned char opened_[64];
};

// The same for a write: hash the key, hash the value, encrypt, encode.
class BareWrite {
public:
    BareWrite() : encrypt_(1) {}
    void operator()() {
        benchmark::DoNotOptimize(engine::Md5Hex("Crystal" + std::string(24, 'k')));
        const int length = std::snprintf(text_, sizeof text_, "%.0f", v_ += 1);
        std::string plain(text_, static_cast<std::size_t>(length));
        plain += engine::Md5Hex(plain);
        const int size = encrypt_.Run(reinterpret_cast<const unsigned char*>(plain.data()),
                                      static_cast<int>(plain.size()), sealed_);
        benchmark::DoNotOptimize(engine::Base64Encode(engine::ByteView(sealed_, static_cast<std::size_t>(size))));
    }

private:
    KeptCipher encrypt_;
    unsigned char sealed_[64];
    double v_ = 1000;
    char text_[32];
};

struct StoreRead {
    StoreRead() {
        UseMemoryStore();
        state::DataManager::crystal(123456.789);
    }
    void operator()() { benchmark::DoNotOptimize(state::DataManager::crystal()); }
};

// A whole number, as balances mostly are.
struct StoreWrite {
    StoreWrite() { UseMemoryStore(); }
    void operator()() { state::DataManager::crystal(v += 1); }
    double v = 1000;
};

template <class Work>
void Run(benchmark::State& s) {
    Work work;
    for (auto _ : s) work();
}
void BM_BareCryptoOfOneRead(benchmark::State& s) { Run<BareRead>(s); }
void BM_BareCryptoOfOneWrite(benchmark::State& s) { Run<BareWrite>(s); }
void BM_EncryptedDoubleRead(benchmark::State& s) { Run<StoreRead>(s); }
void BM_EncryptedDoubleWrite(benchmark::State& s) { Run<StoreWrite>(s); }
BENCHMARK(BM_BareCryptoOfOneRead);
BENCHMARK(BM_BareCryptoOfOneWrite);
BENCHMARK(BM_EncryptedDoubleRead);
BENCHMARK(BM_EncryptedDoubleWrite);

// The ratios: the store's call and its baseline timed in turn, in blocks of about a millisecond,
// the order swapped every round, so that the machine's swings of speed fall on both sides alike
// (timed one after the other, a single run could print half again the ratio); the ratio is the
// sum of the store's blocks over the sum of the baseline's.
template <class StoreWork, class BareWork>
void TimeInTurn(benchmark::State& s, const char* name) {
    StoreWork store;
    BareWork bare;
    constexpr int kCalls = 1000;
    double storeTotal = 0, bareTotal = 0;
    bool storeFirst = true;
    for (auto _ : s) {
        for (int side = 0; side < 2; ++side) {
            auto start = std::chrono::steady_clock::now();
            if ((side == 0) == storeFirst) {
                for (int i = 0; i < kCalls; ++i) store();
                storeTotal += bench::SecondsSince(start);
            } else {
                for (int i = 0; i < kCalls; ++i) bare();
                bareTotal += bench::SecondsSince(start);
            }
        }
        storeFirst = !storeFirst;
    }
    const double perCall = 1e9 / (static_cast<double>(s.iterations()) * kCalls);
    s.counters["store_ns"] = storeTotal * perCall;
    s.counters["bare_ns"] = bareTotal * perCall;
    bench::MeasuredRatio(name, storeTotal, bareTotal);
}
void BM_EncryptedReadAgainstBare(benchmark::State& s) { TimeInTurn<StoreRead, BareRead>(s, "encrypted_read"); }
void BM_EncryptedWriteAgainstBare(benchmark::State& s) { TimeInTurn<StoreWrite, BareWrite>(s, "encrypted_write"); }
BENCHMARK(BM_EncryptedReadAgainstBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncryptedWriteAgainstBare)->Unit(benchmark::kMillisecond);

}  // namespace
