/*
 * Parses the shipped world boss table and compares chosen values with the expected numbers, then
 * damages one field at a time and expects the parser to refuse the whole table with a reason.
 */
#include "scenes/world_boss_table.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "scenes/table_reader.h"
#include "tests/scenes/damaged_table_cases.h"

namespace scenes {
namespace {

// A file that cannot be read becomes an empty text without a failure of its own.
std::string ShippedText() {
    return ReadTableFile(QUARNIX_SOURCE_DIR "/data/world_bosses.json").value_or("");
}

TEST(WorldBossTable, TheShippedTableReadsWholeWithTheDictionarysNumbers) {
    std::string error;
    auto table = ParseWorldBossTable(ShippedText(), error);
    ASSERT_TRUE(table) << error;
    // Levels are indexed by difficulty from 0 to 2; the damaged attack below sits at index 1 and
    // is reported as Hard.
    const auto& ship = table->commandShip.levels;
    EXPECT_EQ(ship[0].hp, 3e9);
    EXPECT_EQ(ship[1].def, 5'000'000);
    EXPECT_EQ(ship[2].hp, 1e15);
    EXPECT_EQ(ship[2].reward, 3e18);
    // Exact comparison works for these intervals, as 0.5, 1.5 and 2.0 have exact binary forms.
    EXPECT_EQ(ship[0].atkSpeed, 0.5f);  // the gun's interval
    const auto& roid = table->battleRoid.levels;
    EXPECT_EQ(roid[2].hp, 6e16);
    EXPECT_EQ(roid[0].atkSpeed, 2.0f);
    EXPECT_EQ(roid[1].atkSpeed, 1.5f);
    EXPECT_EQ(roid[2].cosmicReward, 25'000'000);
    EXPECT_EQ(table->battleRoid.dropPos.size(), 12u);
}

// The shipped text with one change, which must reject it with a reason naming the place.
TEST(WorldBossTable, AFaultAnywhereRejectsTheWholeTable) {
    // The last column is text that the reason must contain. The edits rely on the shipped shape:
    // erasing index 2 leaves two of three levels, and erasing one of twelve drop points leaves
    // eleven.
    const testing::DamagedTableCase cases[] = {
        {"eleven drop points", [](engine::Json& d) { d["battleRoid"]["dropPos"].erase(0); }, "dropPos"},
        {"two levels", [](engine::Json& d) { d["commandShip"]["levels"].erase(2); }, "levels"},
        {"a negative attack", [](engine::Json& d) { d["commandShip"]["levels"][1]["atk"] = -1; }, "Hard: atk"},
        {"no start zone", [](engine::Json& d) { d["battleRoid"].erase("startZone"); }, "startZone"},
        {"a number as a bomb name", [](engine::Json& d) { d["commandShip"]["enemyBombs"][0] = 3; }, "enemyBombs"},
        {"an empty floor", [](engine::Json& d) { d["commandShip"]["arena"]["maxX"] = -40; }, "arena is empty"},
    };
    // The helper wants a yes or no, so the parsed table is reduced to whether there is one.
    testing::ExpectEachDamageRefused(cases, ShippedText(), [](const std::string& text, std::string& error) {
        return ParseWorldBossTable(text, error).has_value();
    });
    std::string error;
    // Well-formed JSON of the wrong kind, an array in place of an object, must also be refused
    // with a reason.
    EXPECT_FALSE(ParseWorldBossTable("[1, 2]", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace scenes
