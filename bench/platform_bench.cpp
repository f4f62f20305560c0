#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/crypto/aes256_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/md5.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "tests/engine/temp_dir.h"

namespace {
using namespace engine;

// A stored key is a 32-digit digest; an encrypted entry's plain text is a value and its digest,
// up to 48 bytes, so 48 bytes is the size measured for the ciphers.
const std::string kKey = Md5Hex("someProperty");
const std::string kPlain48 = "1234567890123456" + Md5Hex("1234567890123456");
const Bytes kAesKey = HexDecode("0e4074483c6749a739205ee44332730a15e66f251ce483605716908b82cd3699").value();
const Bytes kAesIv = HexDecode("419bc6d029c03a7575b23d407a52af56").value();

template <typename Store>
void FillStore(Store& store) {
    // About as many entries as the game keeps, so the lookups see a realistic table.
    for (int i = 0; i < 300; ++i) store.SetInt(Md5Hex("key" + std::to_string(i)), i);
    store.SetString(kKey, Base64Encode(*Aes256CbcEncrypt(kAesKey, kAesIv, AsBytes(kPlain48))));
    store.CommitPending();
}

void BM_MemoryPrefsGetString(benchmark::State& state) {
    MemoryPreferenceStore store;
    FillStore(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString(kKey, ""));
}
BENCHMARK(BM_MemoryPrefsGetString);

void BM_MemoryPrefsSetString(benchmark::State& state) {
    MemoryPreferenceStore store;
    FillStore(store);
    const std::string value = store.GetString(kKey, "");
    for (auto _ : state) store.SetString(kKey, value);
}
BENCHMARK(BM_MemoryPrefsSetString);

void BM_MemoryPrefsGetInt(benchmark::State& state) {
    MemoryPreferenceStore store;
    FillStore(store);
    const std::string key = Md5Hex("key7");
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(key, 0));
}
BENCHMARK(BM_MemoryPrefsGetInt);

struct SqliteFixture {
    testing_support::TempDir dir;
    std::unique_ptr<SqlitePreferenceStore> store =
        SqlitePreferenceStore::Open(dir.Path() / "prefs.sqlite", nullptr);
};

void BM_SqlitePrefsGetString(benchmark::State& state) {
    SqliteFixture f;
    FillStore(*f.store);
    for (auto _ : state) benchmark::DoNotOptimize(f.store->GetString(kKey, ""));
}
BENCHMARK(BM_SqlitePrefsGetString);

// One changed entry per frame, committed at the frame's end: the usual cost of a frame that saves.
void BM_SqlitePrefsSetStringWithFrameCommit(benchmark::State& state) {
    SqliteFixture f;
    FillStore(*f.store);
    std::string value = f.store->GetString(kKey, "");
    int frame = 0;
    for (auto _ : state) {
        value[0] = static_cast<char>('A' + (++frame % 26));
        f.store->SetString(kKey, value);
        f.store->CommitPending();
    }
}
BENCHMARK(BM_SqlitePrefsSetStringWithFrameCommit);

// A frame in which nothing was written: the commit must cost next to nothing.
void BM_SqlitePrefsIdleFrameCommit(benchmark::State& state) {
    SqliteFixture f;
    FillStore(*f.store);
    for (auto _ : state) f.store->CommitPending();
}
BENCHMARK(BM_SqlitePrefsIdleFrameCommit);

void BM_Md5Hex48(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Md5Hex(kPlain48));
}
BENCHMARK(BM_Md5Hex48);

void BM_Aes256CbcEncrypt48(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Aes256CbcEncrypt(kAesKey, kAesIv, AsBytes(kPlain48)));
}
BENCHMARK(BM_Aes256CbcEncrypt48);

void BM_Aes256CbcDecrypt48(benchmark::State& state) {
    const Bytes cipher = *Aes256CbcEncrypt(kAesKey, kAesIv, AsBytes(kPlain48));
    for (auto _ : state) benchmark::DoNotOptimize(Aes256CbcDecrypt(kAesKey, kAesIv, cipher));
}
BENCHMARK(BM_Aes256CbcDecrypt48);

void BM_Base64RoundTrip48(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Base64Decode(Base64Encode(AsBytes(kPlain48))));
}
BENCHMARK(BM_Base64RoundTrip48);

// The primitives of one encrypted property read with no store around them: Base64 decode, AES
// decryption and the value's MD5. An encrypted read should stay within twice this.
void BM_BareEncryptedReadPrimitives(benchmark::State& state) {
    const std::string stored = Base64Encode(*Aes256CbcEncrypt(kAesKey, kAesIv, AsBytes(kPlain48)));
    for (auto _ : state) {
        auto cipher = Base64Decode(stored);
        auto plain = Aes256CbcDecrypt(kAesKey, kAesIv, *cipher);
        benchmark::DoNotOptimize(Md5Hex(AsText(*plain).substr(0, 16)));
    }
}
BENCHMARK(BM_BareEncryptedReadPrimitives);

}  // namespace
