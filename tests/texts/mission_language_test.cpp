/*
 * Builds a mission row and switches it on and off to see when its texts are written. The first
 * enable that finds English writes the mission into the second child and the label into the reward
 * child. isDone records that, so later enables leave the texts alone.
 */
#include "texts/mission_language.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "state/data_manager.h"
#include "tests/texts/text_fixture.h"

namespace texts {
namespace {

class MissionRow : public testing::DeviceLanguage {
  protected:
    // A row as the board builds it: counter, mission text, button, reward label.
    MissionLanguage& Row(const std::string& missionExp) {
        engine::Object* row = world.CreateObject("row");
        // Inactive while it is put together, so missionExp is set before the first enable reads
        // it.
        row->SetActive(false);
        // The order counts: the mission text is checked at index 1 and the reward at index 3.
        for (const char* child : {"achieveArr", "missionExp", "rewardBtn", "reward"}) {
            auto* t = world.CreateObject(child, &row->transform())->AddComponent<engine::Text>();
            t->text = "한글";
        }
        auto* m = row->AddComponent<MissionLanguage>();
        m->missionExp = missionExp;
        return *m;
    }
    static engine::Text& Child(MissionLanguage& m, std::size_t i) {
        return *m.object().transform().Children()[i]->object().GetComponent<engine::Text>();
    }
    engine::World world;
};

TEST_F(MissionRow, WritesItsMissionIntoTheSecondChildAndRewardIntoTheRewardChild) {
    state::DataManager::isEnglish(true);
    // An empty mission is written too, and replaces the placeholder with nothing.
    for (const std::string exp : {"Kill 5000 monsters of stage 1", ""}) {
        MissionLanguage& m = Row(exp);
        m.object().SetActive(true);
        EXPECT_EQ(Child(m, 1).text, exp);
        EXPECT_EQ(Child(m, 3).text, "Reward");
        EXPECT_EQ(Child(m, 3).fontSize, 10);
        EXPECT_EQ(Child(m, 0).text, "한글");
        EXPECT_EQ(Child(m, 2).text, "한글");
    }
}

TEST_F(MissionRow, InKoreanTheRowKeepsItsTextsUntilAnEnableInEnglish) {
    state::DataManager::isEnglish(false);
    MissionLanguage& m = Row("Defeat the boss of stage 2");
    m.object().SetActive(true);
    EXPECT_EQ(Child(m, 1).text, "한글");
    // An enable in Korean must not count as done, or the later one in English would write nothing.
    EXPECT_FALSE(m.isDone);
    m.object().SetActive(false);
    state::DataManager::isEnglish(true);
    m.object().SetActive(true);
    EXPECT_EQ(Child(m, 1).text, "Defeat the boss of stage 2");
    // A second write would bring the mission text back over this one.
    Child(m, 1).text = "changed";
    m.object().SetActive(false);
    m.object().SetActive(true);
    EXPECT_EQ(Child(m, 1).text, "changed");
}

}  // namespace
}  // namespace texts
