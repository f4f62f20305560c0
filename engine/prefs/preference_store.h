#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store: each key holds either an integer or a text. Writing one type
// replaces the other; reading a key as the type it does not hold gives the default.
// Main thread only.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    // The text `key` holds into `out`, reusing its buffer (reads that happen often); false when
    // `out` is left empty: no such key, an integer, or an empty text.
    virtual bool GetStringInto(std::string_view key, std::string& out) const {
        out = GetString(key, "");
        return !out.empty();
    }
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes everything to disk now.
    virtual void Save() = 0;
    // Writes what changed since the last call, as one unit. The frame loop calls it at the end of
    // every frame and on scene change and quit.
    virtual void CommitPending() = 0;

    // True while changes could not be written to disk (a commit keeps failing): they are kept in
    // memory and retried, but a process that ends now loses them.
    virtual bool HasUnsavedChanges() const { return false; }
    // True for the in-memory store that stands in for a store file that could not be opened:
    // nothing written to it is kept, and what it reads is not the player's progress.
    virtual bool IsFallback() const { return false; }
};

}  // namespace engine
