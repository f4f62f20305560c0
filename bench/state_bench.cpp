#include <benchmark/benchmark.h>

#include "engine/crypto/aes256_cbc.h"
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

// The work an encrypted read cannot avoid: hash the key, decode, decrypt, hash the value.
void BM_BareCryptoOfOneRead(benchmark::State& s) {
    UseMemoryStore();
    state::DataManager::crystal(123456.789);
    const std::string stored = engine::Prefs().GetString(state::SecurityPlayerPrefs::StoredKey("Crystal"), "");
    const engine::Bytes key(32, 7), iv(16, 9);
    const auto cipher = engine::Aes256CbcEncrypt(key, iv, engine::AsBytes("123456.789" + engine::Md5Hex("x")));
    const std::string encoded = engine::Base64Encode(*cipher);
    for (auto _ : s) {
        benchmark::DoNotOptimize(engine::Md5Hex("Crystal" + std::string(24, 'k')));
        auto bytes = engine::Base64Decode(encoded);
        auto plain = engine::Aes256CbcDecrypt(key, iv, *bytes);
        benchmark::DoNotOptimize(engine::Md5Hex(engine::AsText(*plain).substr(0, 10)));
    }
}
BENCHMARK(BM_BareCryptoOfOneRead);

void BM_EncryptedDoubleRead(benchmark::State& s) {
    UseMemoryStore();
    state::DataManager::crystal(123456.789);
    for (auto _ : s) benchmark::DoNotOptimize(state::DataManager::crystal());
}
BENCHMARK(BM_EncryptedDoubleRead);

void BM_EncryptedDoubleWrite(benchmark::State& s) {
    UseMemoryStore();
    double v = 1000;
    for (auto _ : s) state::DataManager::crystal(v += 1);
}
BENCHMARK(BM_EncryptedDoubleWrite);

}  // namespace
