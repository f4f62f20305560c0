#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/prefs/preference_store.h"

namespace engine {

using PreferenceValue = std::variant<std::int32_t, std::string>;

// Keeps every entry in memory and writes nothing anywhere: the store of unit tests, and the one the
// persistent store falls back to when its file cannot be used.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    MemoryPreferenceStore() = default;
    // `standsInForFile`: the fallback for a store file that could not be opened.
    explicit MemoryPreferenceStore(bool standsInForFile) : fallback_(standsInForFile) {}

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool GetStringInto(std::string_view key, std::string& out) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}
    void CommitPending() override {}
    bool HasUnsavedChanges() const override { return fallback_; }
    bool IsFallback() const override { return fallback_; }

    // The entry of `key`, or null; valid until the next change of the store.
    const PreferenceValue* Find(std::string_view key) const;

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    void Put(std::string_view key, PreferenceValue value);

    std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>> values_;
    bool fallback_ = false;
};

}  // namespace engine
