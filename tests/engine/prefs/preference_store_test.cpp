/*
 * Runs one set of preference tests against both the in-memory store and the SQLite store, through
 * their common interface. The fixture opens a store before the test body, and tests call Reopen()
 * between writing and reading. On the SQLite store this sends the values through the file, while
 * on the memory store it changes nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "tests/engine/temp_dir.h"

namespace engine {
namespace {
using testing_support::TempDir;

// Every behaviour is checked on both stores; for the file store, Reopen() commits and reads the
// file back in a new store, so each case also shows the file keeps it.
struct StoreKind {
    const char* name;
    // False makes Reopen() keep the same store object, since a new memory store would start
    // without the values written so far.
    bool persistent;
};
// GoogleTest finds this by argument lookup and uses it to show the parameter in its messages.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class PreferenceStoreTest : public testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override { Reopen(); }

    void Reopen() {
        if (!GetParam().persistent) {
            if (!store) store = std::make_unique<MemoryPreferenceStore>();
            return;
        }
        // Commit comes first so the writes reach the file, then the old store is destroyed before
        // the new one opens. What is read afterwards can come only from disk.
        if (store) store->CommitPending();
        store.reset();
        std::string error;
        store = SqlitePreferenceStore::Open(dir.Path() / "prefs.sqlite", &error);
        ASSERT_TRUE(store) << error;
    }

    // Declared before store, so it is destroyed after it and the database closes while its
    // directory object still exists.
    TempDir dir;
    std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreTest, UnknownKeyReadsTheDefault) {
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing", -7), -7);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
}

TEST_P(PreferenceStoreTest, ValuesReadBackExactly) {
    // The explicit length keeps the zero byte; built from the bare literal, the string would end
    // after "a".
    const std::string textWithZero("a\0b", 3);
    store->SetInt("zero", 0);
    store->SetInt("min", std::numeric_limits<std::int32_t>::min());
    store->SetInt("max", std::numeric_limits<std::int32_t>::max());
    store->SetString("empty", "");
    store->SetString("korean", "한국어");
    store->SetString("withZero", textWithZero);
    store->SetString(textWithZero, "key with a zero byte");
    // Two writes to one key before a commit: the later must win.
    store->SetInt("rewritten", 1);
    store->SetInt("rewritten", 2);
    Reopen();
    EXPECT_EQ(store->GetInt("zero", 5), 0);
    EXPECT_EQ(store->GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("korean", ""), "한국어");
    EXPECT_EQ(store->GetString("withZero", ""), textWithZero);
    EXPECT_EQ(store->GetString(textWithZero, ""), "key with a zero byte");
    EXPECT_FALSE(store->HasKey("a"));  // keys are whole byte strings, not C strings
    EXPECT_EQ(store->GetInt("rewritten", 0), 2);
}

TEST_P(PreferenceStoreTest, ReadingTheOtherTypeGivesTheDefaultAndWritingReplacesIt) {
    store->SetInt("number", 42);
    store->SetString("text", "17");
    store->SetInt("becomesText", 1);
    store->SetString("becomesText", "now text");
    store->SetString("becomesNumber", "was text");
    store->SetInt("becomesNumber", 9);
    Reopen();
    EXPECT_EQ(store->GetString("number", "default"), "default");
    // Text that looks like a number is not converted, so "17" still gives the default.
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetInt("becomesText", -1), -1);
    EXPECT_EQ(store->GetString("becomesText", ""), "now text");
    EXPECT_EQ(store->GetString("becomesNumber", "default"), "default");
    EXPECT_EQ(store->GetInt("becomesNumber", -1), 9);
}

// The buffer-reusing read gives what GetString gives, and leaves nothing of an earlier text
// behind when the key holds none.
TEST_P(PreferenceStoreTest, GetStringIntoReadsAsGetStringDoes) {
    store->SetString("text", "a longer text than fits in place");
    store->SetString("short", "ab");
    store->SetString("empty", "");
    store->SetInt("number", 4);
    Reopen();
    std::string out;
    EXPECT_TRUE(store->GetStringInto("text", out));
    EXPECT_EQ(out, "a longer text than fits in place");
    // The shorter text follows the longer one in the same buffer, so a read that failed to shrink
    // it would show here.
    EXPECT_TRUE(store->GetStringInto("short", out));
    EXPECT_EQ(out, "ab");
    for (const char* key : {"empty", "number", "missing"}) {
        out = "left over";
        EXPECT_FALSE(store->GetStringInto(key, out)) << key;
        EXPECT_EQ(out, "") << key;
    }
}

TEST_P(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->SetInt("c", 3);
    Reopen();
    store->DeleteKey("a");
    // Deleting an absent key must do no harm, and the delete of "a" beside it must still reach the
    // file.
    store->DeleteKey("never written");
    Reopen();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetString("b", ""), "two");

    store->DeleteAll();
    // No Reopen() stands between these two calls, so both go into one commit. Their order must
    // survive: applied the other way round, the new key would be wiped as well.
    store->SetInt("afterDeleteAll", 4);  // written in the same frame as the delete
    // Asked before the commit, so memory alone must already show the delete.
    EXPECT_FALSE(store->HasKey("b"));
    Reopen();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("afterDeleteAll", 0), 4);
}

// The last argument takes each test's suffix from the kind's name. GoogleTest requires these
// suffixes to be unique and to avoid spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest,
                         testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
