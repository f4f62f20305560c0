#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace state {

// The three values every encrypted entry is derived from; they come from the build's settings.
struct SecurityKeys {
    std::string keyPassphrase;    // 32 hex digits, used as text
    std::string valuePassphrase;  // 32 hex digits, used as text
    engine::Bytes salt;           // 8 bytes

    // From the settings ("prefs.keyPassphrase", "prefs.valuePassphrase", "prefs.salt").
    static SecurityKeys FromSettings();
};

// Keeps values in the engine's preference store under hashed key names, encrypted, each
// carrying a digest of its own text: a value changed by hand reads as absent. Nothing is cached.
class SecurityPlayerPrefs {
  public:
    static constexpr int keySize = 256;
    static constexpr int blockSize = 128;
    static constexpr int _hashLen = 32;

    // Replaces the derivation inputs (tests; start-up uses the settings on first use).
    static void Configure(const SecurityKeys& keys);
    // Starts deriving the keys from the installed settings on a thread of its own, so that the
    // first read or write waits for less of the derivation (start-up), and makes the calling
    // thread's read buffers. Main thread only, with the settings installed; does nothing once the
    // keys are derived or under way.
    static void DeriveKeysAhead();

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetString(std::string_view key, std::string_view value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static double GetDouble(std::string_view key, double defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    static void SetSecurityValue(std::string_view key, std::string_view value);
    // The value text of one entry, or the empty text when it is missing or damaged.
    static std::string GetSecurityValue(std::string_view key);

    static std::string MakeHash(std::string_view text);
    // The stored key name of a logical key.
    static std::string StoredKey(std::string_view key);
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view base64);  // empty on any failure

    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace state
