/*
 * Checks the two mission rows of the battle HUD: the label and count a scene opens with, and how
 * kills change them. A test stores progress counters, starts a scene and then reads the texts off
 * the HUD, in that order, because the rows are filled from the stored values. Some tests start
 * several scenes in one body, so a counter left set by one case would still be there for the next.
 */
#include <gtest/gtest.h>

#include "tests/battle/battle_scene_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;
using P = state::PropertyId;

class MissionBoardTest : public testing::BattleScene {
  protected:
    void SetCounter(P id, std::int32_t n) { DM::Set(id, n); }
    struct Board {
        std::string label1, count1, label2, count2;
    };
    Board Read() const {
        return {hud->missionText1->text, hud->missionNumText1->text, hud->missionText2->text,
                hud->missionNumText2->text};
    }
};

TEST_F(MissionBoardTest, StageScenesShowFieldAndBossRows) {
    struct Case {
        const char* scene;
        std::vector<std::pair<P, std::int32_t>> counters;
        std::string count1, count2;
    };
    // Opening a scene caps the counts at their limits: 5001 field kills show as 5000/5000 and 31
    // boss kills as 30/30. Stage 2 has a boss limit of 60, so 61 shows as 60/60. The stage 10 case
    // also sets quest29 and the stage 13 case quest28, so that a row filled from the wrong boss
    // counter would show another number.
    const Case cases[] = {
        {"1", {}, "0/5000", "0/30"},
        {"1", {{P::quest1, 37}, {P::quest19, 29}}, "37/5000", "29/30"},
        {"1", {{P::quest1, 5000}, {P::quest19, 30}}, "5000/5000", "30/30"},
        {"1", {{P::quest1, 5001}, {P::quest19, 31}}, "5000/5000", "30/30"},
        {"2", {{P::quest2, 4}, {P::quest20, 59}}, "4/5000", "59/60"},
        {"2", {{P::quest20, 61}}, "0/5000", "60/60"},
        // Stages 10 to 13 open on the counters of the start table.
        {"10", {{P::quest10, 1}, {P::quest28, 4}, {P::quest29, 7}}, "1/5000", "4/30"},
        {"11", {{P::quest29, 7}}, "0/5000", "7/30"},
        {"12", {{P::quest30, 8}}, "0/5000", "8/30"},
        {"13", {{P::quest31, 9}, {P::quest28, 4}}, "0/5000", "9/30"},
        {"14", {{P::quest32, 2}}, "0/5000", "2/30"},
        {"19", {{P::questStage19Mob, 12}, {P::questStage19Boss, 3}}, "12/5000", "3/30"},
        {"20", {{P::questStage20Mob, 4999}, {P::questStage20Boss, 30}}, "4999/5000", "30/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stage ") + c.scene);
        for (const auto& [id, n] : c.counters) SetCounter(id, n);
        StartScene(c.scene);
        const Board b = Read();
        EXPECT_EQ(b.label1, "Field Monster : ");
        EXPECT_EQ(b.label2, "Boss Monster : ");
        EXPECT_EQ(b.count1, c.count1);
        EXPECT_EQ(b.count2, c.count2);
        EXPECT_TRUE(hud->missionPenel1->ActiveSelf());
        EXPECT_TRUE(hud->missionPenel2->ActiveSelf());
        // Clears what this case stored. Without it the second stage 2 case would open on the 4
        // that the first one left in quest2 and show 4/5000, not 0/5000.
        for (const auto& [id, n] : c.counters) SetCounter(id, 0);
    }
}

TEST_F(MissionBoardTest, KoreanLabels) {
    // The language has to be in place before the scene starts, since the labels are read right
    // after.
    static_cast<engine::LocalDevice&>(engine::platform::device()).SetLanguage("Korean");
    StartScene("3");
    EXPECT_EQ(hud->missionText1->text, "필드 몬스터 : ");
    EXPECT_EQ(hud->missionText2->text, "보스 몬스터 : ");
}

TEST_F(MissionBoardTest, KillsRefreshTheRowsUpToTheirLimits) {
    // Different values tell the two boss counters apart. The row opens on quest28 and shows 4/30;
    // the first boss kill raises quest29 from 7 to 8 and the row changes to 8/30.
    SetCounter(P::quest28, 4);
    SetCounter(P::quest29, 7);
    SetCounter(P::quest10, 4999);
    StartScene("10");
    GameManager& gm = *GameManager::instance();
    gm.BossKill(10);  // stage 10's own counter replaces the start table's
    EXPECT_EQ(hud->missionNumText2->text, "8/30");
    gm.Quest(10);
    EXPECT_EQ(hud->missionNumText1->text, "5000/5000");
    gm.Quest(10);  // 5001: the text stays
    EXPECT_EQ(hud->missionNumText1->text, "5000/5000");
    EXPECT_EQ(DM::quest10(), 5001);

    // The kill takes the counter from 30 to 31, past the limit, and a kill past the limit rewrites
    // nothing. The row keeps its last text, 8/30, whereas a scene opened with 31 would show 30/30.
    SetCounter(P::quest29, 30);
    gm.BossKill(10);  // 31
    EXPECT_EQ(hud->missionNumText2->text, "8/30");
}

TEST_F(MissionBoardTest, ArenasShowTheirDifficultyOnRowOne) {
    struct Case {
        const char* scene;
        int difficulty;
        P counter;
        std::int32_t n;
        std::string label, count;
    };
    // The difficulty picks both the label and the counter, and the limit is 30 for all six cases:
    // 45 shows as 30/30. Each case has a counter of its own, so none needs clearing between them.
    const Case cases[] = {
        {"boss", 0, P::quest37, 3, "Command Ship (Normal) : ", "3/30"},
        {"boss", 1, P::quest38, 30, "Command Ship (Hard) : ", "30/30"},
        {"boss", 2, P::csVeryHardMission, 45, "Command Ship (Very Hard) : ", "30/30"},
        {"boss2", 0, P::quest39, 0, "Battle Roid (Normal) : ", "0/30"},
        {"boss2", 1, P::quest40, 12, "Battle Roid (Hard) : ", "12/30"},
        {"boss2", 2, P::brVeryHardMission, 29, "Battle Roid (Very Hard) : ", "29/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.difficulty));
        DM::crtCommandShipDifficulty(c.difficulty);
        DM::crtBattleRoidDifficulty(c.difficulty);
        SetCounter(c.counter, c.n);
        StartScene(c.scene);
        EXPECT_EQ(hud->missionText1->text, c.label);
        EXPECT_EQ(hud->missionNumText1->text, c.count);
        EXPECT_EQ(hud->missionText2->text, "");  // row 2 keeps its scene state
    }
}

TEST_F(MissionBoardTest, OtherScenesLeaveTheBoardAlone) {
    // Difficulty 5 is none of the three the arenas have labels for: row one stays visible but its
    // text stays empty.
    DM::crtCommandShipDifficulty(5);
    StartScene("boss");
    EXPECT_TRUE(hud->missionPenel1->ActiveSelf());
    EXPECT_EQ(hud->missionText1->text, "");
    // "21" lies just past the last stage, and "01" shows that a scene name has to match as text,
    // not by its number.
    for (const char* scene : {"trainning", "base", "temple", "0", "21", "01"}) {
        SCOPED_TRACE(scene);
        StartScene(scene);
        EXPECT_EQ(hud->missionText1->text, "");
        EXPECT_EQ(hud->missionNumText2->text, "");
    }
}

}  // namespace
}  // namespace battle
