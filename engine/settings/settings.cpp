/*
 * Loads a flat JSON object of settings and answers typed reads from it, falling back to the
 * caller's default. Loading always yields a usable object: a missing or malformed file leaves it
 * empty, and then each read gives its default. The getters share one lookup and one warning
 * routine that speaks once per key. One process-wide instance is replaced by installing another,
 * and a counter tells readers that this happened.
 */
#include "engine/settings/settings.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/log.h"

namespace engine {

// Shared by copies of the settings and changed from const reads, hence its own lock.
struct Settings::WarnedKeys {
    std::mutex mutex;
    std::set<std::string, std::less<>> keys;
};

Settings::Settings() : values_(Json::object()), warned_(std::make_shared<WarnedKeys>()) {}

Settings Settings::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LogInfo("settings: no file at " + path.string() + "; using the built-in defaults");
        Settings settings;
        settings.source_ = path.string();
        return settings;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), path.string());
}

Settings Settings::FromText(std::string_view text, std::string_view sourceName) {
    Settings settings;
    settings.source_ = sourceName;
    std::optional<Json> parsed = ParseJson(text);
    // On failure the values stay the empty object made by the constructor, which the lookup relies
    // on.
    if (!parsed || !parsed->is_object()) {
        LogError("settings: " + settings.source_ +
                 " is not a valid JSON object; using the built-in defaults");
        return settings;
    }
    settings.values_ = std::move(*parsed);
    return settings;
}

// The pointer leads into the stored values, so it must not be kept across an assignment to these
// settings.
const Json* Settings::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

// True also for a value of the wrong type, for which a getter still returns its default.
bool Settings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void Settings::WarnWrongType(std::string_view key, const char* expected) const {
    {
        std::lock_guard lock(warned_->mutex);
        // Only the first insertion of a key goes on to log. The key alone counts: a later read of
        // it as another type stays silent. The lock is released before logging.
        if (!warned_->keys.emplace(key).second) return;
    }
    LogWarning("settings: \"" + std::string(key) + "\" in " + source_ + " is not " + expected +
               "; using the built-in default");
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = Find(key);
    if (value && value->is_string()) return value->get<std::string>();
    if (value) WarnWrongType(key, "a text");
    return std::string(defaultValue);
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t defaultValue) const {
    const Json* value = Find(key);
    if (!value) return defaultValue;
    // An empty result means the value does not convert, which is warned about; an absent key has
    // already returned silently.
    if (auto number = JsonToInt64(*value)) return *number;
    WarnWrongType(key, "a whole number");
    return defaultValue;
}

double Settings::GetDouble(std::string_view key, double defaultValue) const {
    const Json* value = Find(key);
    if (!value) return defaultValue;
    if (auto number = JsonToDouble(*value)) return *number;
    WarnWrongType(key, "a number");
    return defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    const Json* value = Find(key);
    if (value && value->is_boolean()) return value->get<bool>();
    if (value) WarnWrongType(key, "true or false");
    return defaultValue;
}

namespace {
Settings& Current() {
    // Built on first use, so it also works when called while other static objects are being
    // initialised.
    static Settings settings;
    return settings;
}
std::atomic<std::uint64_t> gVersion{0};
}  // namespace

const Settings& CurrentSettings() {
    return Current();
}
void InstallSettings(Settings settings) {
    // Assigned in place, so references handed out earlier refer to the new values afterwards.
    Current() = std::move(settings);
    // Raised after the assignment: the release here pairs with the acquire in the version read, so
    // whoever sees the new count also sees the values installed before it.
    gVersion.fetch_add(1, std::memory_order_release);
}
std::uint64_t SettingsVersion() {
    return gVersion.load(std::memory_order_acquire);
}

}  // namespace engine
