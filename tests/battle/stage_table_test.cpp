/*
 * Checks the reading of stage tables, first with the project's data/stages.json and then with a
 * small table broken in one way at a time. The data file is compared with numbers for chosen
 * stages and with rules that hold across all twenty. Broken texts go straight to ParseStageTable,
 * which must return false and name the cause in its error, and a failed file load must leave the
 * current table in force.
 */
#include "scenes/stage_table.h"

#include <gtest/gtest.h>

#include <set>

namespace scenes {
namespace {

// The lambda runs once, on the first call, and later calls return the same object. It is a copy,
// so a table put in force later does not change what the tests compare with.
const StageTable& Table() {
    static const StageTable table = [] {
        EXPECT_TRUE(LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        return *CurrentStageTable();
    }();
    return table;
}

TEST(StageTable, TwentyStagesWithTheMapAndBossInformationNumbers) {
    const StageTable& t = Table();
    ASSERT_EQ(t.stages.size(), 20u);
    struct Enemy {
        int stage;
        std::size_t spawner;
        double hp;
        std::int64_t atk, def;
    };
    // The second number is the index of the spawner within the stage, so {20, 1} is the second
    // enemy of stage 20. The exact comparison of hit points is sound, as a double holds whole
    // numbers up to 2^53, about 9e15, without rounding.
    for (const Enemy& e :
         {Enemy{1, 0, 100, 10, 5}, Enemy{4, 0, 200'000, 2'500, 2'000}, Enemy{5, 1, 500'000, 4'500, 3'000},
          Enemy{13, 1, 1e9, 380'000, 70'000}, Enemy{20, 0, 15e12, 1'500'000'000, 100'000'000},
          Enemy{20, 1, 23e12, 2'700'000'000, 150'000'000}}) {
        SCOPED_TRACE(e.stage);
        const StageSpec& s = *t.Find(e.stage);
        // Guards the indexing below: stage 4 with index 0 needs one spawner, stage 5 with index 1
        // needs two.
        ASSERT_GT(s.spawners.size(), e.spawner);
        const MonsterSpec& m = s.spawners[e.spawner].monster;
        EXPECT_EQ(m.hp, e.hp);
        EXPECT_EQ(m.atk, e.atk);
        EXPECT_EQ(m.def, e.def);
        EXPECT_EQ(m.questIndex, e.stage);
        // Position decides both flags. Index 1 must have spawn2 on the monster and second on its
        // spawner, and index 0 must have neither.
        EXPECT_EQ(m.spawn2, e.spawner == 1);
        EXPECT_EQ(s.spawners[e.spawner].spawner.second, e.spawner == 1);
    }
    struct Boss {
        int stage;
        double hp;
        std::int64_t atk, def;
        float delay;
        double reward;
        std::int32_t cosmic;
    };
    for (const Boss& b : {Boss{1, 50'000, 700, 200, 2, 30'000, 5}, Boss{6, 3e7, 15'000, 5'000, 0.5f, 5e7, 80},
                          Boss{13, 1e9, 800'000, 35'000, 2, 7.5e9, 300},
                          Boss{20, 5e14, 300'000'000'000, 200'000'000, 2, 2.7e18, 1'000'000}}) {
        SCOPED_TRACE(b.stage);
        const BossSpec& boss = t.Find(b.stage)->boss;
        EXPECT_EQ(boss.hp, b.hp);
        EXPECT_EQ(boss.atk, b.atk);
        EXPECT_EQ(boss.def, b.def);
        // The row's delay is what atkSpeed must hold, 0.5 for stage 6 and 2 for the others; both
        // are exact in a float.
        EXPECT_EQ(boss.atkSpeed, b.delay);
        EXPECT_EQ(boss.reward, b.reward);
        EXPECT_EQ(boss.cosmicReward, b.cosmic);
        EXPECT_EQ(boss.bossIndex, b.stage);
    }
    // A second normal enemy, and so a second spawner, exactly where the map information lists one.
    const std::set<int> two = {5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // Starting from 0 means that stage 1 has to pay something too. Only the first spawner is
    // compared, because a second one does not exist in every stage.
    double previous = 0;
    for (int stage = 1; stage <= 20; ++stage) {
        const StageSpec& s = *t.Find(stage);
        EXPECT_EQ(s.spawners.size(), two.count(stage) ? 2u : 1u) << stage;
        // Each stage pays more per kill than the one before.
        EXPECT_GT(s.spawners[0].monster.reward, previous) << stage;
        previous = s.spawners[0].monster.reward;
    }
}

TEST(StageTable, RejectsABrokenTableWhole) {
    // This text has to be accepted first, so that each rejection below is due to the one piece
    // that was changed. The cases search it letter by letter, so a change of spacing or order here
    // can break their from strings.
    const std::string good = R"({"arena": {"minX": -10, "maxX": 10, "minZ": -10, "maxZ": 10},
      "soldier": {"position": [0, 0, 0], "detectRadius": 20},
      "stages": [{"stage": 1, "camera": {"height": 10, "distance": 10},
        "spawners": [{"position": [0, 0, 5], "maxSpawn": 3, "x": 2, "z": 2, "spawnSpeed": 1,
          "monster": {"name": "M", "hp": 10, "atk": 1, "def": 0, "atkSpeed": 1, "reach": 1, "speed": 3,
                      "fighter": "melee", "reward": 1, "cosmicPercent": 0, "cosmicReward": 0,
                      "stonePercent": 0, "stoneReward": 0, "isHighLevel": false, "questIndex": 1}}],
        "boss": {"name": "B", "hp": 100, "atk": 5, "def": 0, "atkSpeed": 2, "reach": 2, "speed": 2,
                 "reward": 10, "cosmicPercent": 0, "cosmicReward": 0, "stonePercent": 0, "stoneReward": 0,
                 "cosmicBoxPercent": 0, "isHighLevel": false, "position": [0, 0, 9]}}]})";
    std::string error;
    ASSERT_TRUE(ParseStageTable(good, error)) << error;
    struct Case {
        std::string from, to, why;
    };
    // Only the first match is replaced, which is why the monster is hit and not the boss: "hp":
    // 10, with its comma does not match the boss's 100. List entries are counted from 1 in the
    // message, so [[0, 0, 9], [0, 9]] fails at entry 2.
    const Case cases[] = {
        {R"("hp": 10,)", "", "monster: missing hp"},
        {R"("hp": 10,)", R"("hp": "10",)", "hp is not a number"},
        {R"("hp": 10,)", R"("hp": 0,)", "hp is not a number within its range"},
        {R"("cosmicPercent": 0, "cosmicReward": 0,)", R"("cosmicPercent": 10001, "cosmicReward": 0,)",
         "cosmicPercent"},
        {R"("atk": 1,)", R"("atk": 1.5,)", "atk is not a whole number"},
        {R"("fighter": "melee")", R"("fighter": "archer")", "fighter"},
        {R"("maxSpawn": 3)", R"("maxSpawn": 0)", "maxSpawn"},
        {R"([0, 0, 9])", R"([0, 9])", "position is not three numbers"},
        {R"("position": [0, 0, 9])", R"("positions": [[0, 0, 9], [0, 9]])", "positions entry 2 is not three numbers"},
        {R"("position": [0, 0, 9])", R"("positions": [])", "positions is not a list"},
        {R"("minX": -10)", R"("minX": 10)", "the arena is empty"},
        {R"("stage": 1,)", R"("stage": 21,)", "stage is not a whole number within its range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string text = good;
        const auto at = text.find(c.from);
        // A from string that no longer matches stops the test here; replace would throw for a
        // position past the end.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(ParseStageTable(text, error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // A stage given twice.
    std::string twice = good;
    // Cuts out the only stage object and inserts it again behind itself. The search for the end
    // runs backwards because "]}" also closes the boss's position, and the last match is the one
    // that ends the list of stages.
    const auto open = twice.find(R"({"stage")");
    const auto close = twice.rfind("]}");
    const std::string entry = twice.substr(open, close - open);
    twice.insert(close, ", " + entry);
    EXPECT_FALSE(ParseStageTable(twice, error));
    EXPECT_NE(error.find("given twice"), std::string::npos) << error;
    // Valid JSON with a list at the top, then text that breaks off. Both must come back as false.
    EXPECT_FALSE(ParseStageTable("[1, 2]", error));
    EXPECT_FALSE(ParseStageTable("{", error));
}

TEST(StageTable, AFailedLoadKeepsTheTableInForce) {
    // Calling Table first puts a table in force even if this test runs alone.
    const StageTable& t = Table();
    EXPECT_FALSE(LoadStageTableFile("/nonexistent/stages.json"));
    ASSERT_NE(CurrentStageTable(), nullptr);
    EXPECT_EQ(CurrentStageTable()->stages.size(), t.stages.size());
}

}  // namespace
}  // namespace scenes
