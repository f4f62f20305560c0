#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>

#include "bench/ratio.h"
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
void BM_BareCryptoOfOneRead(benchmark::State& s) {
    KeptCipher encrypt(1), decrypt(0);
    const std::string plain = "123456.789" + engine::Md5Hex("123456.789");
    unsigned char sealed[64], opened[64];
    const int sealedSize = encrypt.Run(reinterpret_cast<const unsigned char*>(plain.data()),
                                       static_cast<int>(plain.size()), sealed);
    const std::string encoded = engine::Base64Encode(engine::ByteView(sealed, static_cast<std::size_t>(sealedSize)));
    for (auto _ : s) {
        benchmark::DoNotOptimize(engine::Md5Hex("Crystal" + std::string(24, 'k')));
        auto bytes = engine::Base64Decode(encoded);
        const int size = decrypt.Run(bytes->data(), static_cast<int>(bytes->size()), opened);
        benchmark::DoNotOptimize(engine::Md5Hex(std::string_view(reinterpret_cast<char*>(opened), 10)));
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(BM_BareCryptoOfOneRead);

// The same for a write: hash the key, hash the value, encrypt, encode.
void BM_BareCryptoOfOneWrite(benchmark::State& s) {
    KeptCipher encrypt(1);
    unsigned char sealed[64];
    double v = 1000;
    char text[32];
    for (auto _ : s) {
        benchmark::DoNotOptimize(engine::Md5Hex("Crystal" + std::string(24, 'k')));
        const int length = std::snprintf(text, sizeof text, "%.0f", v += 1);
        std::string plain(text, static_cast<std::size_t>(length));
        plain += engine::Md5Hex(plain);
        const int size = encrypt.Run(reinterpret_cast<const unsigned char*>(plain.data()),
                                     static_cast<int>(plain.size()), sealed);
        benchmark::DoNotOptimize(engine::Base64Encode(engine::ByteView(sealed, static_cast<std::size_t>(size))));
    }
}
BENCHMARK(BM_BareCryptoOfOneWrite);

void BM_EncryptedDoubleRead(benchmark::State& s) {
    UseMemoryStore();
    state::DataManager::crystal(123456.789);
    for (auto _ : s) benchmark::DoNotOptimize(state::DataManager::crystal());
}
BENCHMARK(BM_EncryptedDoubleRead);

// A whole number, as balances mostly are.
void BM_EncryptedDoubleWrite(benchmark::State& s) {
    UseMemoryStore();
    double v = 1000;
    for (auto _ : s) state::DataManager::crystal(v += 1);
}
BENCHMARK(BM_EncryptedDoubleWrite);

const bool rRead = bench::Ratio("encrypted_read", "BM_EncryptedDoubleRead", "BM_BareCryptoOfOneRead");
const bool rWrite = bench::Ratio("encrypted_write", "BM_EncryptedDoubleWrite", "BM_BareCryptoOfOneWrite");

}  // namespace
