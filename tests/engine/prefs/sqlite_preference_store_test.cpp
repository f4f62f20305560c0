/*
 * Tests what the SQLite preference store leaves on disk, looking at the file through a separate
 * raw connection. Writes stay in memory until a commit, a save or the closing of the store, and
 * the tests check each of these moments. Others kill a writing process, hold the write lock from a
 * second connection, plant bad rows or put garbage in place of the database. The last one swaps
 * the store behind Prefs().
 */
#include "engine/prefs/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/prefs/prefs.h"
#include "tests/engine/log_capture.h"
#include "tests/engine/temp_dir.h"

namespace engine {
namespace {
using testing_support::LogCapture;
using testing_support::TempDir;

// A second, plain connection to the same file: what another process would see on disk.
class RawDatabase {
  public:
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDatabase() { sqlite3_close(db_); }
    bool Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // Returns the first column of the first row as text, so an integer 1 comes back as "1". The
    // marker "<no row>" also covers a statement that fails to prepare, while "<null>" means the
    // row exists but its column is NULL.
    std::string FirstText(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string result = "<no row>";
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            result = text ? reinterpret_cast<const char*>(text) : "<null>";
        }
        // The column text belongs to the statement, so it is copied into result before this call
        // frees it. Finalizing also ends the read, which lets the next query see newer commits.
        sqlite3_finalize(stmt);
        return result;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Uses EXPECT because ASSERT needs a function returning void. The result may therefore be null,
// with the failure already recorded.
std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const std::filesystem::path& file) {
    std::string error;
    auto store = SqlitePreferenceStore::Open(file, &error);
    EXPECT_TRUE(store) << error;
    return store;
}

class SqlitePreferenceStoreTest : public testing::Test {
  protected:
    TempDir dir;
    // Built from dir, so it must be declared after it.
    const std::filesystem::path file = dir.Path() / "prefs.sqlite";
};

TEST_F(SqlitePreferenceStoreTest, WritesReachTheFileAtCommitSaveAndClose) {
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    RawDatabase disk(file);
    EXPECT_EQ(disk.FirstText("PRAGMA journal_mode"), "wal");

    store->SetInt("frame", 1);
    EXPECT_EQ(store->GetInt("frame", 0), 1);  // read from memory before any commit
    EXPECT_EQ(disk.FirstText("SELECT int_value FROM prefs WHERE key = 'frame'"), "<no row>");
    store->CommitPending();
    EXPECT_EQ(disk.FirstText("SELECT int_value FROM prefs WHERE key = 'frame'"), "1");
    // A row fills the column of its own type and leaves the other NULL.
    EXPECT_EQ(disk.FirstText("SELECT text_value FROM prefs WHERE key = 'frame'"), "<null>");

    store->SetString("saved", "by Save");
    store->Save();
    EXPECT_EQ(disk.FirstText("SELECT text_value FROM prefs WHERE key = 'saved'"), "by Save");
    EXPECT_EQ(disk.FirstText("SELECT int_value FROM prefs WHERE key = 'saved'"), "<null>");

    store->SetString("atQuit", "kept");
    // No commit or save precedes this, so the value can reach the file only through the
    // destructor.
    store.reset();
    EXPECT_EQ(disk.FirstText("SELECT text_value FROM prefs WHERE key = 'atQuit'"), "kept");
}

TEST_F(SqlitePreferenceStoreTest, KeyTextIsBoundNotPartOfTheStatement) {
    // Pasted into SQL text, this would close the quoted literal and begin a second statement.
    // Reading it back whole, as key and as value, shows that it went in as plain data.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    {
        auto store = OpenOrFail(file);
        store->SetString(hostile, hostile);
        store->CommitPending();
        // "x" is the part of the long key before its quote. Deleting it must not touch the long
        // key.
        store->DeleteKey("x");
    }
    auto store = OpenOrFail(file);
    EXPECT_EQ(store->GetString(hostile, ""), hostile);
}

// The frame loop in a child process is killed at an arbitrary point, several times over; each
// time the file must open, pass SQLite's integrity check and hold one whole frame: the last one
// the child reported committed, or the one after it if the kill came between commit and report.
TEST_F(SqlitePreferenceStoreTest, KilledWriterLeavesEveryCommittedFrame) {
    constexpr int kKeys = 20;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The parent has no SQLite connection open at this point, because those of the previous
        // round ended with the loop body. SQLite does not allow a connection to be carried across
        // a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto store = SqlitePreferenceStore::Open(file, nullptr);
            // _exit skips destructors and GoogleTest's own shutdown, which belong to the parent.
            if (!store) _exit(2);
            // Continues from the frame on file, so numbers keep rising from round to round.
            for (std::int32_t frame = store->GetInt("k0", 0) + 1;; ++frame) {
                // All keys get the same number, so a partly written frame would show as differing
                // values.
                for (int k = 0; k < kKeys; ++k) store->SetInt("k" + std::to_string(k), frame);
                store->SetString("text", "frame " + std::to_string(frame));
                // Mixes deletes into the commits: frame 42 removes the key, frame 43 writes it
                // again.
                if (frame % 3 == 0)
                    store->DeleteKey("sometimes");
                else
                    store->SetInt("sometimes", frame);
                store->CommitPending();
                // Sent after the commit, so a frame the parent has read must be in the file.
                if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(3);
            }
        }
        // Without this the parent would hold a write end itself, and the draining loop below would
        // never see the end of the pipe.
        close(fds[1]);
        // A destructor does the killing so that a failed ASSERT, which returns early, also stops
        // the child. Waiting for it ensures that it is gone before the file is examined.
        struct KillAtScopeEnd {
            pid_t pid;
            ~KillAtScopeEnd() {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        };
        std::int32_t lastReported = 0;
        {
            KillAtScopeEnd killer{child};
            // Gives 40, 57, 74, 91 and 108 frames, so the kill falls at a different place each
            // round.
            const std::int32_t target = 40 + 17 * round;
            std::int32_t seen = 0, frame = 0;
            while (seen < target && read(fds[0], &frame, sizeof frame) == sizeof frame) {
                lastReported = frame;
                ++seen;
            }
            ASSERT_EQ(seen, target) << "the writer stopped early";
        }
        // The child runs on until the kill, so reports beyond the target may still sit in the
        // pipe. The last of them is the frame to compare with.
        std::int32_t frame = 0;
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
        close(fds[0]);

        EXPECT_EQ(RawDatabase(file).FirstText("PRAGMA integrity_check"), "ok");
        auto store = OpenOrFail(file);
        ASSERT_TRUE(store);
        const std::int32_t stored = store->GetInt("k0", -1);
        EXPECT_TRUE(stored == lastReported || stored == lastReported + 1)
            << "stored " << stored << ", last reported " << lastReported;
        for (int k = 0; k < kKeys; ++k) EXPECT_EQ(store->GetInt("k" + std::to_string(k), -1), stored) << k;
        EXPECT_EQ(store->GetString("text", ""), "frame " + std::to_string(stored));
        EXPECT_EQ(store->GetInt("sometimes", -1), stored % 3 == 0 ? -1 : stored);
    }
}

TEST_F(SqlitePreferenceStoreTest, FailedCommitIsLoggedOnceAndRetriedWithNothingLost) {
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    LogCapture log;
    RawDatabase other(file);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    ASSERT_TRUE(other.Execute("BEGIN IMMEDIATE"));  // another writer holds the file
    store->SetInt("a", 1);
    store->CommitPending();
    store->SetString("b", "two");
    // Falls between writes that are all still waiting, so the retry must drop "a" and "b" and keep
    // "c".
    store->DeleteAll();
    store->SetInt("c", 3);
    store->CommitPending();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(store->GetInt("c", 0), 3);  // memory carries on meanwhile
    EXPECT_TRUE(store->HasUnsavedChanges());

    ASSERT_TRUE(other.Execute("COMMIT"));
    store->CommitPending();
    // Joins all keys in the table, so a plain "c" also proves that no other row is left.
    EXPECT_EQ(other.FirstText("SELECT group_concat(key) FROM prefs"), "c");
    EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(SqlitePreferenceStoreTest, RowsWithoutAValidValueReadAsAbsent) {
    {
        auto store = OpenOrFail(file);
        store->SetInt("kept", 1);
    }
    {
        RawDatabase disk(file);
        // 4294967296 is 2^32, too large for a 32-bit integer. With the row holding no value and
        // the row with a NULL key, that makes the three entries counted in the log.
        ASSERT_TRUE(
            disk.Execute("INSERT INTO prefs VALUES('tooBig', 4294967296, NULL), ('empty', NULL, NULL),"
                         "(NULL, 5, NULL)"));
    }
    LogCapture log;
    auto store = OpenOrFail(file);
    EXPECT_EQ(store->GetInt("tooBig", -1), -1);
    EXPECT_FALSE(store->HasKey("empty"));
    EXPECT_EQ(store->GetInt("kept", 0), 1);
    EXPECT_TRUE(log.Contains("ignored 3 store entries"));
    store->SetInt("tooBig", 7);  // a write repairs the row
    store.reset();
    EXPECT_EQ(OpenOrFail(file)->GetInt("tooBig", 0), 7);
}

TEST_F(SqlitePreferenceStoreTest, UnusableFileFallsBackToMemoryAndIsLeftAlone) {
    // A SQLite file starts with a fixed header text, which these bytes lack.
    const std::string garbage(4096, 'x');
    std::ofstream(file, std::ios::binary) << garbage;
    LogCapture log;
    std::unique_ptr<PreferenceStore> store = OpenPreferenceStore(dir.Path());
    ASSERT_TRUE(store);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("kept in memory only"));
    EXPECT_TRUE(store->IsFallback());
    EXPECT_TRUE(store->HasUnsavedChanges()) << "nothing of a fallback store reaches the disk";
    store->SetInt("still works", 5);
    store->Save();
    EXPECT_EQ(store->GetInt("still works", 0), 5);
    // Closed before the comparison, so a write made on closing would be noticed too.
    store.reset();
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST(PreferenceStoreAccess, DefaultsToMemoryAndSwapsWholeStores) {
    // Installing hands back the store that was in place. The test keeps it and puts it back, so
    // the change does not reach later tests.
    auto previous = InstallPreferenceStore(std::make_unique<MemoryPreferenceStore>());
    Prefs().SetInt("installed", 1);
    auto installed = InstallPreferenceStore(std::move(previous));
    EXPECT_EQ(installed->GetInt("installed", 0), 1);
    EXPECT_FALSE(Prefs().HasKey("installed"));
}

}  // namespace
}  // namespace engine
