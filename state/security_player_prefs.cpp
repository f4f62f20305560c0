#include "state/security_player_prefs.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/crypto/aes256_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/md5.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/settings/settings.h"
#include "engine/text/number_text.h"

namespace state {
namespace {

// Compiled-in defaults; the build's settings file carries the same values.
constexpr std::string_view kDefaultKeyPassphrase = "6e2a5028efefae664e0b2c0b9ddf5455";
constexpr std::string_view kDefaultValuePassphrase = "72b852642d468890f518525a3c5bc4a4";
constexpr std::string_view kDefaultSaltHex = "55d11264920f7982";
constexpr int kIterations = 1000;

struct Derived {
    std::string saltForKey;  // Base64 of 16 bytes
    engine::Bytes key;       // 32 bytes
    engine::Bytes iv;        // 16 bytes
};

std::optional<Derived>& DerivedSlot() {
    static std::optional<Derived> derived;
    return derived;
}

Derived Derive(const SecurityKeys& keys) {
    Derived d;
    auto keySalt = engine::Pbkdf2HmacSha1(engine::AsBytes(keys.keyPassphrase), keys.salt, kIterations,
                                          SecurityPlayerPrefs::blockSize / 8);
    auto stream =
        engine::Pbkdf2HmacSha1(engine::AsBytes(keys.valuePassphrase), keys.salt, kIterations,
                               SecurityPlayerPrefs::keySize / 8 + SecurityPlayerPrefs::blockSize / 8);
    if (!keySalt || !stream) {
        engine::LogError("encrypted store: key derivation failed");
        return d;
    }
    d.saltForKey = engine::Base64Encode(*keySalt);
    d.key.assign(stream->begin(), stream->begin() + SecurityPlayerPrefs::keySize / 8);
    d.iv.assign(stream->begin() + SecurityPlayerPrefs::keySize / 8, stream->end());
    return d;
}

// Every read works in these buffers, one set per thread, so that a read allocates nothing once
// they have grown; nothing read is kept in them past the call that reads it.
struct ReadBuffers {
    std::string salted;     // the logical key and the key salt
    std::string storedKey;  // its digest: the stored key name
    std::string stored;     // the stored text (Base64)
    engine::Bytes cipher;   // the stored text decoded
    engine::Bytes plain;    // the value text and its digest
    std::string digest;     // the digest of the value text, to compare
};

ReadBuffers& Buffers() {
    thread_local ReadBuffers buffers;
    return buffers;
}

// A write's texts, kept per thread like a read's (and apart from them, so a value read into those
// may be written back): once they have grown, a write allocates only where the store's own text
// for the entry must grow.
struct WriteBuffers {
    std::string salted;     // the logical key and the key salt
    std::string storedKey;  // its digest: the stored key name
    std::string plain;      // the value text and its digest
    engine::Bytes cipher;   // that encrypted
    std::string encoded;    // and in Base64: the stored text
};

WriteBuffers& WritingBuffers() {
    thread_local WriteBuffers buffers;
    return buffers;
}

// A derivation started ahead of the first use (DeriveKeysAhead), main thread only.
std::future<Derived>& Ahead() {
    static std::future<Derived> ahead;
    return ahead;
}

const Derived& Keys() {
    auto& slot = DerivedSlot();
    if (!slot) slot = Ahead().valid() ? Ahead().get() : Derive(SecurityKeys::FromSettings());
    return *slot;
}

engine::PreferenceStore& Store() {
    return engine::Prefs();
}

}  // namespace

SecurityKeys SecurityKeys::FromSettings() {
    const auto& s = engine::CurrentSettings();
    SecurityKeys k;
    k.keyPassphrase = s.GetString("prefs.keyPassphrase", kDefaultKeyPassphrase);
    k.valuePassphrase = s.GetString("prefs.valuePassphrase", kDefaultValuePassphrase);
    auto salt = engine::HexDecode(s.GetString("prefs.salt", kDefaultSaltHex));
    if (!salt || salt->size() != 8) {
        engine::LogError("settings: prefs.salt must be 16 hexadecimal digits; using the built-in salt");
        salt = engine::HexDecode(kDefaultSaltHex);
    }
    k.salt = *salt;
    return k;
}

void SecurityPlayerPrefs::Configure(const SecurityKeys& keys) {
    if (Ahead().valid()) Ahead().wait();  // replaced before it is used
    Ahead() = {};
    DerivedSlot() = Derive(keys);
}

void SecurityPlayerPrefs::DeriveKeysAhead() {
    if (DerivedSlot() || Ahead().valid()) return;
    // Made now, before another thread loads a library (see FetchAlgorithmsAhead).
    Buffers();
    WritingBuffers();
    // The settings are read here, on the calling thread; only the hashing runs beside it.
    Ahead() = std::async(std::launch::async | std::launch::deferred,
                         [keys = SecurityKeys::FromSettings()] { return Derive(keys); });
}

std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
    return engine::Md5Hex(text);
}

namespace {
const std::string& StoredKeyIn(std::string& salted, std::string& storedKey, std::string_view key) {
    salted.assign(key);
    salted += Keys().saltForKey;
    storedKey.clear();
    engine::AppendMd5Hex(salted, storedKey);
    return storedKey;
}

// The value text of one entry, valid until the next read on this thread; nothing when it is
// missing or damaged.
std::optional<std::string_view> ReadValue(std::string_view key) {
    ReadBuffers& b = Buffers();
    if (!Store().GetStringInto(StoredKeyIn(b.salted, b.storedKey, key), b.stored) ||
        !engine::Base64DecodeInto(b.stored, b.cipher))
        return std::nullopt;
    const Derived& k = Keys();
    if (!engine::Aes256CbcDecryptInto(k.key, k.iv, b.cipher, b.plain)) return std::nullopt;
    const std::string_view all = engine::AsText(b.plain);
    if (all.size() < static_cast<std::size_t>(SecurityPlayerPrefs::_hashLen)) return std::nullopt;
    const std::string_view value = all.substr(0, all.size() - SecurityPlayerPrefs::_hashLen);
    b.digest.clear();
    if (!engine::AppendMd5Hex(value, b.digest) || b.digest != all.substr(value.size())) return std::nullopt;
    return value;
}
}  // namespace

std::string SecurityPlayerPrefs::StoredKey(std::string_view key) {
    std::string salted(key);
    salted += Keys().saltForKey;
    return MakeHash(salted);
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view text) {
    const Derived& k = Keys();
    auto cipher = engine::Aes256CbcEncrypt(k.key, k.iv, engine::AsBytes(text));
    return cipher ? engine::Base64Encode(*cipher) : std::string();
}

std::string SecurityPlayerPrefs::Decrypt(std::string_view base64) {
    auto cipher = engine::Base64Decode(base64);
    if (!cipher) return {};
    const Derived& k = Keys();
    auto plain = engine::Aes256CbcDecrypt(k.key, k.iv, *cipher);
    if (!plain) return {};
    return std::string(engine::AsText(*plain));
}

// As Store().SetString(StoredKey(key), Encrypt(value + its digest)), through the kept buffers.
void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    WriteBuffers& b = WritingBuffers();
    b.plain.assign(value);
    engine::AppendMd5Hex(value, b.plain);
    const Derived& k = Keys();
    if (engine::Aes256CbcEncryptInto(k.key, k.iv, engine::AsBytes(b.plain), b.cipher))
        engine::Base64EncodeInto(b.cipher, b.encoded);
    else
        b.encoded.clear();
    Store().SetString(StoredKeyIn(b.salted, b.storedKey, key), b.encoded);
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    const auto value = ReadValue(key);
    return value ? std::string(*value) : std::string();
}

void SecurityPlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    SetSecurityValue(key, engine::IntegerText(value));
}
void SecurityPlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, engine::IntegerText(value));
}
// The largest magnitudes whose stored texts (15 and 7 significant digits) read back as finite
// numbers: the limits of the types themselves round up to texts that overflow.
constexpr double kLargestStoredDouble = 1.79769313486231e308;
constexpr float kLargestStoredFloat = 3.402823e38f;

// Balances saturate at the largest value a record can carry instead of becoming infinite; a NaN
// (inf - inf) is never stored and the previous value stays.
template <class T>
std::optional<T> StorableValue(std::string_view key, T value, T largest) {
    if (std::isnan(value)) {
        engine::LogWarning("refused to store a value that is not a number under " + std::string(key));
        return std::nullopt;
    }
    return std::clamp(value, -largest, largest);
}

void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto v = StorableValue(key, value, kLargestStoredFloat)) SetSecurityValue(key, engine::FloatText(*v));
}
void SecurityPlayerPrefs::SetDouble(std::string_view key, double value) {
    if (auto v = StorableValue(key, value, kLargestStoredDouble)) SetSecurityValue(key, engine::DoubleText(*v));
}
void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

namespace {
template <class T, class Parse>
T ReadTyped(std::string_view key, T defaultValue, Parse parse) {
    const auto text = ReadValue(key);
    if (!text || text->empty()) return defaultValue;
    auto v = parse(*text);
    if constexpr (std::is_floating_point_v<T>) {
        if (v && !std::isfinite(*v)) return defaultValue;  // out of range, like any damaged entry
    }
    return v ? *v : defaultValue;
}
}  // namespace

std::int32_t SecurityPlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return ReadTyped(key, defaultValue, engine::ParseInt32);
}
std::int64_t SecurityPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    return ReadTyped(key, defaultValue, engine::ParseInt64);
}
float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return ReadTyped(key, defaultValue, engine::ParseFloat);
}
double SecurityPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    return ReadTyped(key, defaultValue, engine::ParseDouble);
}
std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string text = GetSecurityValue(key);
    return text.empty() ? std::string(defaultValue) : text;
}

void SecurityPlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(StoredKey(key));
}
void SecurityPlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void SecurityPlayerPrefs::Save() {
    Store().Save();
}

}  // namespace state
