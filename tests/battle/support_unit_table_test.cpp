/*
 * Checks the table that describes the support units, from the project's data file and from a short
 * text with one fault at a time. A load that succeeds puts its table in force, while
 * ParseSupportUnitTable only returns one, or nothing together with an error that names the cause.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/support_units.h"

namespace scenes {
namespace {

TEST(SupportUnitTable, TheDataFileReadsWhole) {
    // Empties the current table, so the one read below can only come from this load and not from
    // an earlier test.
    InstallSupportUnitTable(std::nullopt);
    ASSERT_TRUE(LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json"));
    const SupportUnitTable* t = CurrentSupportUnitTable();
    ASSERT_NE(t, nullptr);
    // The drones outrun the soldier (5, or 7 with the boots), or they would never catch up.
    for (const CombatDroneSpec* d : {&t->airDrone, &t->tankDrone, &t->bomber}) EXPECT_GT(d->agentSpeed, 5);
    // A volume smaller than the reach would leave the reach unused.
    EXPECT_GE(t->airDrone.detectRadius, 12);
    EXPECT_GE(t->tankDrone.detectRadius, 12);
    EXPECT_GE(t->bomber.detectRadius, 15);
    EXPECT_GE(t->turretDetectRadius, 12);
    EXPECT_FALSE(LoadSupportUnitTableFile("/nonexistent/support_units.json"));
    EXPECT_NE(CurrentSupportUnitTable(), nullptr) << "a failed load keeps the table in force";
}

TEST(SupportUnitTable, AFaultRejectsTheWholeText) {
    const std::string good = R"({
        "airDrone": {"agentSpeed": 7, "detectRadius": 12, "followPoint": [-1.5, 2.5, -1.5]},
        "tankDrone": {"agentSpeed": 6, "detectRadius": 12, "followPoint": [1.5, 0, -2]},
        "bomber": {"agentSpeed": 6, "detectRadius": 15, "followPoint": [0, 4, -2.5], "bombPos": [0, -0.5, 0.5]},
        "medic": {"volumeRadius": 3, "volumeHeight": 6, "followPoint": [1.5, 2, -1]},
        "turret": {"detectRadius": 12},
        "bomb": {"explosionSeconds": 1}})";
    std::string error;
    const auto table = ParseSupportUnitTable(good, error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->bomber.followPoint, (engine::Vector3{0, 4, -2.5f}));
    // The text gives bombPos inside the bomber, but the parsed table keeps it at the top level.
    EXPECT_EQ(table->bombPos, (engine::Vector3{0, -0.5f, 0.5f}));
    struct Case {
        std::string from, to, why;
    };
    // Each from string must match the text above exactly, and its first match is replaced. A
    // radius of 15 picks out the bomber, as the others have 12.
    const Case cases[] = {
        {R"("agentSpeed": 7, )", "", "airDrone: missing agentSpeed"},
        {R"("detectRadius": 15)", R"("detectRadius": 0)",
         "bomber: detectRadius is not a number within its range"},
        {R"("bombPos": [0, -0.5, 0.5])", R"("bombPos": [0, 0.5])", "bombPos is not three numbers"},
        {R"("volumeRadius": 3)", R"("volumeRadius": "3")", "volumeRadius"},
        {R"("turret": {"detectRadius": 12},)", "", "missing turret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string text = good;
        const auto at = text.find(c.from);
        // Without a match there would be no fault to test, and replace would throw.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(ParseSupportUnitTable(text, error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // An empty list is valid JSON but not the object that a table must be.
    EXPECT_FALSE(ParseSupportUnitTable("[]", error));
}

}  // namespace
}  // namespace scenes
