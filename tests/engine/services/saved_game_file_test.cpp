/*
 * Encodes one saved version to text, decodes it and compares the four fields that were set, then
 * feeds the decoder damaged texts that it must refuse.
 */
#include "engine/services/saved_game_file.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SavedGameFile, RoundTripsAnyBytesAndRejectsDamage) {
    SavedGameVersion version;
    version.revision = 7;
    version.playedTime = std::chrono::milliseconds(123456);
    version.description = "two\nlines";
    // A reader that stopped at a line end or a zero byte would lose the rest of these bytes.
    version.bytes = {'{', '\n', 0, 0xff, 'd', 'a', 't', 'a', ' ', '9', '\n'};
    std::string text = EncodeSavedGameVersion(version);

    auto decoded = DecodeSavedGameVersion(text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->revision, 7u);
    EXPECT_EQ(decoded->playedTime, version.playedTime);
    EXPECT_EQ(decoded->description, version.description);
    EXPECT_EQ(decoded->bytes, version.bytes);

    // The first 20 characters are "quarnix-saved-game 1", so the fourth case changes only the
    // header's digit. The twenty nines exceed what 64 bits can hold.
    const std::string damaged[] = {
        "",
        text.substr(0, text.size() - 1),
        text + "x",
        "quarnix-saved-game 2" + text.substr(20),
        "quarnix-saved-game 1\nrevision 1\nplayed-ms -5\ndescription 0\n\ndata 0\n",
        "quarnix-saved-game 1\nrevision 1\nplayed-ms 5\ndescription 0\n\ndata 99999999999999999999\n",
        "quarnix-saved-game 1\nrevision 1x\nplayed-ms 5\ndescription 0\n\ndata 0\n",
    };
    for (const auto& bad : damaged) EXPECT_FALSE(DecodeSavedGameVersion(bad).has_value()) << bad;
    // Same layout with sound numbers: the last three refusals above therefore come from the
    // altered number alone.
    EXPECT_TRUE(
        DecodeSavedGameVersion("quarnix-saved-game 1\nrevision 1\nplayed-ms 5\ndescription 0\n\ndata 0\n")
            .has_value());
}

}  // namespace
}  // namespace engine
