/*
 * Checks how settings read from JSON text or a file answer typed lookups, and what reaches the log
 * when a value or a whole file can't be used. Each getter takes the default to fall back on, so
 * most tests pass one that differs from the stored value. A log capture made before loading lets
 * the tests count the warnings. The last test replaces the settings shared by the whole process.
 */
#include "engine/settings/settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/log_capture.h"
#include "tests/engine/temp_dir.h"

namespace engine {
namespace {
using testing_support::LogCapture;
using testing_support::TempDir;

TEST(Settings, FileValuesOverrideDefaultsOfTheirType) {
    LogCapture log;
    const Settings settings = Settings::FromText(R"({
        "prefs.keyPassphrase": "secret-value-1234",
        "http.connectTimeoutSeconds": 3,
        "http.requestTimeoutSeconds": 2.5,
        "ads.testMode": true,
        "big": 9007199254740993
    })",
                                                 "test");
    EXPECT_EQ(settings.GetString("prefs.keyPassphrase", "builtin"), "secret-value-1234");
    EXPECT_EQ(settings.GetInt("http.connectTimeoutSeconds", 10), 3);
    // An integer in the file also serves a lookup for a double.
    EXPECT_EQ(settings.GetDouble("http.connectTimeoutSeconds", 10), 3.0);
    EXPECT_EQ(settings.GetDouble("http.requestTimeoutSeconds", 30), 2.5);
    EXPECT_TRUE(settings.GetBool("ads.testMode", false));
    // This is 2^53 + 1, which a double can't hold; a detour through one would give
    // 9007199254740992.
    EXPECT_EQ(settings.GetInt("big", 0), 9007199254740993);
    EXPECT_EQ(settings.GetString("absent", "builtin"), "builtin");
    EXPECT_FALSE(settings.Has("absent"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Settings, WrongTypeGivesTheDefaultWithOneWarningThatHidesTheValue) {
    LogCapture log;
    const Settings settings = Settings::FromText(
        R"({"prefs.valuePassphrase": 12345678, "http.connectTimeoutSeconds": "ten", "flag": 1, "real": 2.5})",
        "test");
    EXPECT_EQ(settings.GetString("prefs.valuePassphrase", "builtin"), "builtin");
    EXPECT_EQ(settings.GetString("prefs.valuePassphrase", "builtin"), "builtin");
    EXPECT_EQ(settings.GetInt("http.connectTimeoutSeconds", 10), 10);
    EXPECT_FALSE(settings.GetBool("flag", false));
    // 2.5 is refused as an integer, not cut to 2.
    EXPECT_EQ(settings.GetInt("real", 7), 7);
    // Five lookups fail but four keys are at fault: the second read of prefs.valuePassphrase adds
    // no line.
    ASSERT_EQ(log.Lines().size(), 4u);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("12345678"), std::string::npos) << line;
}

TEST(Settings, MissingOrMalformedFileUsesTheDefaults) {
    TempDir dir;
    {
        // This scope ends the capture before the loop below starts its own.
        LogCapture log;
        const Settings settings = Settings::LoadFile(dir.Path() / "absent.json");
        EXPECT_EQ(settings.GetInt("http.connectTimeoutSeconds", 10), 10);
        EXPECT_TRUE(log.Lines().empty());  // a missing file is an ordinary case
    }
    // The first text breaks off after a comma and doesn't parse; the second is valid JSON but not
    // an object.
    for (std::string_view text : {R"({"prefs.keyPassphrase": "leaked?",)", R"(["not", "an", "object"])"}) {
        const auto path = dir.Path() / "bad.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadFile reads it.
        std::ofstream(path) << text;
        LogCapture log;
        const Settings settings = Settings::LoadFile(path);
        EXPECT_EQ(settings.GetString("prefs.keyPassphrase", "builtin"), "builtin");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("bad.json"));
        // The log names the file but must not quote its text, which may hold a passphrase.
        EXPECT_FALSE(log.Contains("leaked?"));
    }
}

TEST(Settings, CommittedFileIsValidAndHoldsTheKeysTheEngineReads) {
    LogCapture log;
    const Settings settings =
        Settings::LoadFile(std::filesystem::path(QUARNIX_SOURCE_DIR) / kDefaultSettingsPath);
    EXPECT_TRUE(log.Lines().empty());
    // Has is used because a getter would hide a missing key behind its default.
    for (const char* key : {"prefs.keyPassphrase", "prefs.valuePassphrase", "prefs.salt",
                            "http.connectTimeoutSeconds", "http.requestTimeoutSeconds"})
        EXPECT_TRUE(settings.Has(key)) << key;
}

TEST(Settings, InstalledSettingsAreCurrent) {
    InstallSettings(Settings::FromText(R"({"k": "v"})", "test"));
    EXPECT_EQ(CurrentSettings().GetString("k", ""), "v");
    // Puts empty settings back, so "k" doesn't stay visible to later tests in this process.
    InstallSettings(Settings());
    EXPECT_FALSE(CurrentSettings().Has("k"));
}

}  // namespace
}  // namespace engine
