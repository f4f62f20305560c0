#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace engine {

inline constexpr const char* kDefaultSettingsPath = "data/settings.json";

// Settings of the build (addresses, identifiers, passphrases, time-outs), read from one flat JSON
// object such as {"http.connectTimeoutSeconds": 10}. Each read names its compiled-in default, used
// when the key is absent or holds the wrong type. Values are never logged: some are secrets.
class Settings {
  public:
    Settings();  // no file: every read gives its default

    // A missing file gives the defaults; one that is not a JSON object logs one error and does too.
    static Settings LoadFile(const std::filesystem::path& path);
    static Settings FromText(std::string_view text, std::string_view sourceName);

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::int64_t GetInt(std::string_view key, std::int64_t defaultValue) const;
    // Integers count as numbers here.
    double GetDouble(std::string_view key, double defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    bool Has(std::string_view key) const;

  private:
    struct WarnedKeys;
    const Json* Find(std::string_view key) const;
    void WarnWrongType(std::string_view key, const char* expected) const;

    Json values_;
    std::string source_;
    std::shared_ptr<WarnedKeys> warned_;  // one warning per key, shared by copies
};

// The settings of this process: defaults only until the app installs the loaded file at start-up.
const Settings& CurrentSettings();
void InstallSettings(Settings settings);
// Counts the installations, so a reader that keeps what it read can tell when to read again.
std::uint64_t SettingsVersion();

}  // namespace engine
