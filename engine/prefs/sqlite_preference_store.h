#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/prefs/memory_preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The store on disk: an SQLite file with one row per key (integer or text column, the other NULL).
// Every entry is loaded at open and reads come from memory; writes are kept until CommitPending,
// which writes them in one transaction. In WAL mode a killed process loses at most the changes
// since the last commit and never leaves a damaged file.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // Opens the file, creating it and its table when missing. Nothing, with the reason in `error`,
    // when the file cannot be used (not a database, unreadable, wrong table).
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file, std::string* error);
    // Opens the file for reading only: nothing on disk is created or changed (no table, no log
    // files). Writes to the returned store are never committed. Nothing, with the reason, when the
    // file cannot be read as a store.
    static std::unique_ptr<PreferenceStore> OpenReadOnly(const std::filesystem::path& file, std::string* error);
    ~SqlitePreferenceStore() override;  // commits what is pending

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool GetStringInto(std::string_view key, std::string& out) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Commits, then moves the log into the main file with the disk synced.
    void Save() override;
    // A failed commit (disk full, file locked by another process) is logged once and retried with
    // the next call; nothing is dropped.
    void CommitPending() override;
    bool HasUnsavedChanges() const override { return commitFailing_ && (clearAll_ || !dirtyKeys_.empty()); }

  private:
    struct Statement;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    explicit SqlitePreferenceStore(sqlite3* db);
    bool Prepare(std::string* error);
    bool Load(std::string* error);
    void MarkDirty(std::string_view key);
    bool WriteChanges();

    sqlite3* db_;
    std::unique_ptr<Statement> begin_, commit_, rollback_, upsert_, deleteKey_, deleteAll_;
    MemoryPreferenceStore cache_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> dirtyKeys_;
    bool clearAll_ = false;
    bool commitFailing_ = false;
};

}  // namespace engine
