/*
 * Checks that the shipped final boss table parses with the expected values and that each of a list
 * of single faults makes the parser refuse it. ExpectEachDamageRefused applies every fault to a
 * fresh copy of the shipped text, so the faults do not add up.
 */
#include "scenes/final_boss_table.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "scenes/table_reader.h"
#include "tests/scenes/damaged_table_cases.h"

namespace scenes {
namespace {

std::string ShippedText() {
    // A file that cannot be read gives empty text, so the parser reports the failure through its
    // error.
    return ReadTableFile(QUARNIX_SOURCE_DIR "/data/final_boss.json").value_or("");
}

TEST(FinalBossTable, TheShippedTableReadsWhole) {
    std::string error;
    auto table = ParseFinalBossTable(ShippedText(), error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->bossIndex, 107);
    EXPECT_EQ(table->energyBoxes.size(), 4u);
    EXPECT_GE(table->ultimateInterval, 10);
    EXPECT_EQ(table->enemyBombs, (std::vector<std::string>{"blackBomb", "blackMine"}));
}

// The shipped text with one change, which must reject it with a reason naming the place.
TEST(FinalBossTable, AFaultAnywhereRejectsTheWholeTable) {
    // Faults sit just outside the limits: 3 and 5 boxes around the required 4, 256 above the 8-bit
    // maximum of 255, and 9 below the least interval of 10. The reason for x keeps its colon
    // because a bare x could match inside another word.
    const testing::DamagedTableCase cases[] = {
        {"three boxes", [](engine::Json& d) { d["energyBoxes"].erase(0); }, "energyBoxes"},
        {"five boxes", [](engine::Json& d) { d["energyBoxes"].push_back(d["energyBoxes"][0]); }, "energyBoxes"},
        {"a world boss's index", [](engine::Json& d) { d["stats"]["bossIndex"] = 101; }, "bossIndex"},
        {"a stage boss's index", [](engine::Json& d) { d["stats"]["bossIndex"] = 20; }, "bossIndex"},
        {"a square of no extent", [](engine::Json& d) { d["x"] = 0; }, ": x"},
        {"a square beyond 8 bits", [](engine::Json& d) { d["x"] = 256; }, ": x"},
        {"an ultimate that overlaps its last blast", [](engine::Json& d) { d["ultimate"]["ultimateInterval"] = 9; },
         "ultimateInterval"},
        {"no mine damage", [](engine::Json& d) { d["mines"].erase("dmg"); }, "mines: missing dmg"},
        {"no start zone", [](engine::Json& d) { d.erase("startZone"); }, "startZone"},
    };
    testing::ExpectEachDamageRefused(cases, ShippedText(), [](const std::string& text, std::string& error) {
        return ParseFinalBossTable(text, error).has_value();
    });
    std::string error;
    EXPECT_FALSE(ParseFinalBossTable("[1, 2]", error));
    EXPECT_FALSE(error.empty());
    // A missing file yields no table.
    EXPECT_FALSE(LoadFinalBossTableFile(QUARNIX_SOURCE_DIR "/data/no_such_table.json"));
}

}  // namespace
}  // namespace scenes
