/*
 * Reads the web documents, settings and sample pastes straight from the source tree and checks
 * that they agree with the code that consumes them. The fixture installs the shipped settings
 * before each test and puts default ones back afterwards, because the settings are shared by the
 * whole process. The paste test swaps in settings of its own that carry only a test key.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/atomic_file.h"
#include "engine/settings/settings.h"
#include "services/support_signature.h"
#include "services/up_event.h"
#include "state/data_json.h"

namespace services {
namespace {

// The documents the game's own web server hands out, read with the build's settings.
class WebDocuments : public ::testing::Test {
  protected:
    WebDocuments() {
        engine::InstallSettings(
            engine::Settings::LoadFile(std::filesystem::path(QUARNIX_SOURCE_DIR) / "data/settings.json"));
    }
    ~WebDocuments() override { engine::InstallSettings(engine::Settings()); }
    // A document that can't be read comes back as empty text, so the test goes on to its
    // comparisons.
    static std::string Document(const std::string& path) {
        return engine::ReadWholeFile(std::filesystem::path(QUARNIX_SOURCE_DIR) / "data/www" / path)
            .value_or("");
    }
};

TEST_F(WebDocuments, TheVersionIsTheRunningOneAndNoEventRaisesAnything) {
    EXPECT_EQ(Document("version.txt"), engine::CurrentSettings().GetString("app.version", ""));
    auto events = UpEvent::ReadEventJson(Document("event.json"));
    ASSERT_TRUE(events);
    EXPECT_EQ(events->_eventCrystal, 1.0);
    EXPECT_NE(Document("support.txt"), engine::CurrentSettings().GetString("support.switchText", "Q"));
}

TEST_F(WebDocuments, TheShippedSettingsAcceptNoRestore) {
    EXPECT_FALSE(SupportPublicKey()) << "a build sets its own support key";
}

TEST_F(WebDocuments, TheTestsSamplePastesAreRestoresForTheLocalPlayer) {
    const std::filesystem::path dir = std::filesystem::path(QUARNIX_SOURCE_DIR) / "tests/services/support_pastes";
    const std::string key = engine::ReadWholeFile(dir / "support-test-key.pub").value_or("");
    // This replaces the settings the fixture installed. The key is cut at its first newline, since
    // a raw line break inside a JSON string would make the settings text invalid.
    engine::InstallSettings(engine::Settings::FromText(
        R"({"support.publicKey": ")" + key.substr(0, key.find('\n')) + R"("})", "test"));
    for (const char* name : {"sample-money", "sample-init", "sample-whole"}) {
        SCOPED_TRACE(name);
        const std::string paste = engine::ReadWholeFile(dir / (std::string(name) + ".txt")).value_or("");
        auto restore = VerifiedRestore(paste, "local-player");
        ASSERT_TRUE(restore);
        // Each paste carries its own file's base name as its id.
        EXPECT_EQ(restore->restoreId, name);
        auto parsed = state::ReadRecord(restore->record);
        ASSERT_TRUE(parsed);
        EXPECT_FALSE(parsed->_restoreType.empty());
        // The same paste is refused for another player id.
        EXPECT_FALSE(VerifiedRestore(paste, "another-player"));
    }
    EXPECT_FALSE(VerifiedRestore(engine::ReadWholeFile(dir / "sample-unsigned.txt").value_or(""), "local-player"));
}

}  // namespace
}  // namespace services
