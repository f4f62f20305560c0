/*
 * Serves preferences from an in-memory cache and writes changes back to a SQLite table in batches.
 * Load fills the cache at opening, and the getters read only the cache. Setters change the cache
 * and record the key as dirty; CommitPending then has WriteChanges write the dirty keys in one
 * transaction. A failed commit keeps the dirty keys, so the next call tries again. Prepare needs
 * the table to exist, since its statements are compiled against it.
 */
#include "engine/prefs/sqlite_preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <limits>

#include "engine/log.h"

namespace engine {

struct SqlitePreferenceStore::Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }

    // Runs a statement that returns no rows and makes it ready for the next use.
    bool Run() {
        // The result is kept while the statement is reset and its bindings cleared. Clearing
        // matters for the upsert: it binds only one of its two value columns, and a leftover from
        // the previous key would be stored in the other.
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    }
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text must stay alive and
    // unchanged until Run has cleared the bindings.
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

namespace {
bool Execute(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// WAL is refused on file systems without shared memory; the rollback journal is just as safe
// against a killed process, only slower, so the store carries on with it.
void UseWriteAheadLog(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* mode = sqlite3_column_text(stmt, 0);
        wal = mode && std::string_view(reinterpret_cast<const char*>(mode)) == "wal";
    }
    sqlite3_finalize(stmt);
    if (!wal) LogWarning("prefs: the store file cannot use a write-ahead log; using a rollback journal");
}
}  // namespace

namespace {

// Whether the schema holds the named table (any table at all for a null name); false when the
// schema cannot be read, so the caller's own read reports the reason.
bool HasTable(sqlite3* db, const char* name) {
    sqlite3_stmt* stmt = nullptr;
    const char* sql = name ? "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1"
                           : "SELECT 1 FROM sqlite_master WHERE type='table'";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return true;
    if (name) sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    // Only a clean end without a row means the table is absent. A failed step counts as present,
    // like a failed prepare above, so OpenReadOnly goes on to Prepare and Load, which report the
    // error.
    return rc != SQLITE_DONE;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file,
                                                                   std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    // Made owner-only before SQLite sees it; its log and shared-memory files take the same mode.
    if (int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    sqlite3* db = nullptr;
    // Main thread only, so SQLite's own locking of the connection is not needed.
    const int rc = sqlite3_open_v2(file.c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    // The store owns the connection from here, so each early return below closes it through the
    // destructor.
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db));
    // Synchronous NORMAL in WAL mode: a commit survives a killed process; Save syncs the disk.
    if (!Execute(db, "PRAGMA synchronous=NORMAL", error)) return nullptr;
    UseWriteAheadLog(db);
    if (!Execute(db,
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)",
                 error) ||
        !store->Prepare(error) || !store->Load(error))
        return nullptr;
    return store;
}

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::OpenReadOnly(const std::filesystem::path& file,
                                                                     std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    std::error_code sizeError;
    // A missing file sets sizeError and goes on to the open below, which reports it.
    if (std::filesystem::file_size(file, sizeError) == 0 && !sizeError)
        return std::make_unique<MemoryPreferenceStore>();  // made but never written: nothing stored yet
    // Without a write-ahead log (the last writer closed cleanly) the file is read as immutable,
    // so SQLite creates no log or shared-memory file beside it; with one, the log is read too.
    std::filesystem::path wal = file;
    wal += "-wal";
    std::error_code walError;
    const bool hasLog = std::filesystem::exists(wal, walError);
    std::string uri = "file:";
    // Escapes the characters that have a meaning in a URI: ? is 0x3F and becomes %3F, because left
    // as it is it would end the path and start the parameters.
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    uri += hasLog ? "?mode=ro" : "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        return nullptr;
    }
    // A game killed while it made the file leaves a database without the table: nothing stored yet.
    if (!HasTable(db, "prefs") && !HasTable(db, nullptr)) {
        sqlite3_close_v2(db);
        return std::make_unique<MemoryPreferenceStore>();
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(db));
    if (!store->Prepare(error) || !store->Load(error)) return nullptr;
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db) : db_(db) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // Last chance to write what is still dirty; begin_ is null if opening failed before the
    // statements were made.
    if (begin_) CommitPending();
    // Statements are finalized first; with any left, sqlite3_close_v2 would put off the actual
    // close.
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    deleteKey_.reset();
    deleteAll_.reset();
    sqlite3_close_v2(db_);
}

bool SqlitePreferenceStore::Prepare(std::string* error) {
    // Pairs each member with its SQL. A failure part way leaves the later members null, and Open
    // and OpenReadOnly then drop the store.
    const std::pair<std::unique_ptr<Statement>*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3)"},
        {&deleteKey_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (auto& [slot, sql] : statements) {
        auto statement = std::make_unique<Statement>();
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement->stmt, nullptr) !=
            SQLITE_OK) {
            *error = sqlite3_errmsg(db_);
            return false;
        }
        *slot = std::move(statement);
    }
    return true;
}

bool SqlitePreferenceStore::Load(std::string* error) {
    Statement select;
    if (sqlite3_prepare_v2(db_, "SELECT key, int_value, text_value FROM prefs", -1, &select.stmt, nullptr) !=
        SQLITE_OK) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    int ignoredRows = 0;
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        // SQLite allows NULL in a TEXT PRIMARY KEY, so a row can come without a key.
        if (!keyText) {
            ++ignoredRows;
            continue;
        }
        const std::string_view key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select.stmt, 0)));
        if (sqlite3_column_type(select.stmt, 1) == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(select.stmt, 1);
            // SQLite integers have 64 bits: 3000000000 is above 2147483647, so that row is skipped
            // rather than cut down to a wrong number.
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                ++ignoredRows;
                continue;
            }
            // Goes straight to the cache, not through this class's SetInt, so loading marks
            // nothing dirty.
            cache_.SetInt(key, static_cast<std::int32_t>(number));
        } else if (sqlite3_column_type(select.stmt, 2) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
            cache_.SetString(
                key, std::string_view(text ? text : "",
                                      static_cast<std::size_t>(sqlite3_column_bytes(select.stmt, 2))));
        } else {
            ++ignoredRows;
        }
    }
    if (rc != SQLITE_DONE) {
        *error = sqlite3_errmsg(db_);
        return false;
    }
    // Only another writer makes such rows; they read as absent until the key is written again.
    if (ignoredRows > 0)
        LogWarning("prefs: ignored " + std::to_string(ignoredRows) +
                   " store entries that hold no valid value");
    return true;
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

bool SqlitePreferenceStore::GetStringInto(std::string_view key, std::string& out) const {
    return cache_.GetStringInto(key, out);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

// A key written several times between commits is listed once, and the commit writes its last
// value.
void SqlitePreferenceStore::MarkDirty(std::string_view key) {
    if (dirtyKeys_.find(key) == dirtyKeys_.end()) dirtyKeys_.emplace(key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    cache_.SetInt(key, value);
    MarkDirty(key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    MarkDirty(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!cache_.HasKey(key)) return;
    cache_.DeleteKey(key);
    MarkDirty(key);
}

void SqlitePreferenceStore::DeleteAll() {
    cache_.DeleteAll();
    // Earlier changes are moot once the whole table goes; keys written after this are marked
    // again.
    dirtyKeys_.clear();
    clearAll_ = true;
}

bool SqlitePreferenceStore::WriteChanges() {
    // BEGIN IMMEDIATE asks for the write lock now, so another writer's lock is met before any
    // change. Failures further down return with the transaction possibly open, and CommitPending
    // rolls it back.
    if (!begin_->Run()) return false;
    // The table is emptied before the upserts: after DeleteAll and then SetInt("a", 1), the file
    // holds just a.
    if (clearAll_ && !deleteAll_->Run()) return false;
    for (const std::string& key : dirtyKeys_) {
        const PreferenceValue* value = cache_.Find(key);
        // Dirty but not in the cache means the key was deleted.
        if (!value) {
            deleteKey_->BindText(1, key);
            if (!deleteKey_->Run()) return false;
            continue;
        }
        // The column left unbound is NULL: 5 is stored as (key, 5, NULL) and a text as (key, NULL,
        // text), which is how Load tells them apart.
        upsert_->BindText(1, key);
        if (const auto* number = std::get_if<std::int32_t>(value))
            sqlite3_bind_int64(upsert_->stmt, 2, *number);
        else
            upsert_->BindText(3, std::get<std::string>(*value));
        if (!upsert_->Run()) return false;
    }
    return commit_->Run();
}

void SqlitePreferenceStore::CommitPending() {
    if (!clearAll_ && dirtyKeys_.empty()) return;
    if (WriteChanges()) {
        dirtyKeys_.clear();
        clearAll_ = false;
        if (commitFailing_) LogInfo("prefs: the store file is written again");
        commitFailing_ = false;
        return;
    }
    // Copied before the rollback, which replaces the connection's last error.
    const std::string reason = sqlite3_errmsg(db_);
    // SQLite ends the transaction by itself on some errors, and none is open if BEGIN failed;
    // autocommit is 0 only while one is still open.
    if (!sqlite3_get_autocommit(db_)) rollback_->Run();
    // Logged on the first failure of a run only, since a retry every frame would repeat it.
    if (!commitFailing_)
        LogError("prefs: could not write the store file (" + reason + "); retrying every frame");
    commitFailing_ = true;
}

void SqlitePreferenceStore::Save() {
    CommitPending();
    if (commitFailing_) return;
    // Under synchronous=NORMAL a commit to the write-ahead log is not synced; the checkpoint syncs
    // the log and copies it into the database file. PASSIVE does not wait for other readers or
    // writers, so part of the log may remain.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        LogWarning(std::string("prefs: could not sync the store file: ") + sqlite3_errmsg(db_));
}

}  // namespace engine
