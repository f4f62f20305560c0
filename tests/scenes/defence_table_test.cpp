/*
 * Checks that the shipped defence table parses, and that one bad value refuses the whole table
 * with an error that names it. The faults are made by replacing text in the shipped file, so they
 * follow its exact wording.
 */
#include "scenes/defence_table.h"

#include <gtest/gtest.h>

#include "scenes/table_reader.h"

namespace scenes {
namespace {

TEST(DefenceTable, TheShippedTableReadsWhole) {
    const auto text = ReadTableFile(QUARNIX_SOURCE_DIR "/data/defence.json");
    ASSERT_TRUE(text);
    std::string error;
    const auto table = ParseDefenceTable(*text, error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->monsters[1].name, "DefenceSlime");
    EXPECT_TRUE(table->boss.ranged);
    EXPECT_GT(table->baseVolumeRadius, 0);
}

TEST(DefenceTable, AFaultRefusesTheWholeTableWithItsReason) {
    const std::string good = *ReadTableFile(QUARNIX_SOURCE_DIR "/data/defence.json");
    struct Case {
        const char* from;
        const char* to;
        const char* reason;
    };
    // In turn: a word for a number, an unknown fighter kind, a point with two coordinates and a
    // negative delay.
    const Case cases[] = {
        {"\"commonMultiple\": 1.1", "\"commonMultiple\": \"fast\"", "commonMultiple"},
        {"\"fighter\": \"melee\"", "\"fighter\": \"flying\"", "fighter"},
        {"\"spawnPoint\": [45, 0, 0]", "\"spawnPoint\": [45, 0]", "spawnPoint"},
        {"\"delay\": 3", "\"delay\": -1", "delay"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        const auto at = text.find(c.from);
        // Fails when the shipped text no longer holds the fragment, since an unchanged table would
        // parse and hide the reason.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        std::string error;
        EXPECT_FALSE(ParseDefenceTable(text, error)) << c.from;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // Valid JSON with no monsters must be refused too.
    EXPECT_FALSE(ParseDefenceTable("{\"monsters\": []}", error));
    EXPECT_NE(error.find("five"), std::string::npos) << error;
}

}  // namespace
}  // namespace scenes
