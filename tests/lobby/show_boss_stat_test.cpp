/*
 * Presses boss entries in the information panel and compares the resulting text with fixed strings
 * in both languages. A press takes the entry's index, reads the defeated flag that belongs to it,
 * and fills the details object with statistics or dashes; Description builds the same text without
 * any panel. Flags and language are read from the store at the time of the press, so the tests
 * change them and press again without rebuilding anything. An index without a boss leaves the
 * details closed.
 */
#include "lobby/show_boss_stat.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_driver.h"
#include "scenes/lobby/progress_panels.h"
#include "state/data_manager.h"
#include "tests/state/prefs_fixture.h"

namespace lobby {
namespace {

using state::DataManager;
using state::PropertyId;

class BossDictionary : public state::testing::FreshStore {
  protected:
    BossDictionary() {
        engine::Transform& canvas = world.CreateObject("Canvas")->transform();
        panel = scenes::BuildBossInfoPanel(world, canvas);
        panel->SetActive(true);
        // The details object is inactive at this point and is found all the same. The tests keep
        // the pointer and read its active flag to tell whether a press opened it.
        details = driver.Find("Canvas/bossDicPanel/UI");
    }
    // Presses the entry of a boss as the player would.
    bool Press(int index) {
        return driver.Press("Canvas/bossDicPanel/entries/bossEntry" + std::to_string(index));
    }
    // Reads the text component directly, so it also works while the details are closed, which the
    // unknown-index test depends on.
    std::string Shown() const {
        return details->transform().Find("bossText")->object().GetComponent<engine::Text>()->text;
    }

    // Declared before the driver, which is constructed from a reference to it.
    engine::World world;
    engine::UiDriver driver{world};
    engine::Object* panel = nullptr;
    engine::Object* details = nullptr;
};

TEST_F(BossDictionary, ADefeatedBossShowsItsStatistics) {
    DataManager::boss1(true);
    DataManager::isEnglish(true);
    ASSERT_FALSE(details->ActiveSelf());
    ASSERT_TRUE(Press(1));
    EXPECT_TRUE(details->ActiveSelf());
    // The blank before the first line break is part of the expected text, and so are the last two
    // lines, which have no words before their colons.
    EXPECT_EQ(Shown(), "HP : 50,000 \nATK : 700\nDEF : 200\nATK Delay : 2\n\n   : 3,000A\n   : 5");

    // Pressing an entry that is already shown rewrites the text in the new language.
    DataManager::isEnglish(false);
    ASSERT_TRUE(Press(1));
    EXPECT_EQ(Shown(), "체력 : 50,000 \n공격력 : 700\n방어력 : 200\n공격 딜레이 : 2\n\n   : 3,000A\n   : 5");
}

TEST_F(BossDictionary, ABossNotYetDefeatedShowsDashes) {
    // No flag and no language are stored yet, so this relies on a fresh store meaning undefeated
    // and Korean.
    ASSERT_TRUE(Press(2));
    EXPECT_TRUE(details->ActiveSelf());
    EXPECT_EQ(Shown(), "체력 : - \n공격력 : -\n방어력 : -\n공격 딜레이 : -\n\n   : -\n   : -");
    DataManager::isEnglish(true);
    ASSERT_TRUE(Press(106));
    EXPECT_EQ(Shown(), "HP : - \nATK : -\nDEF : -\nATK Delay : -\n\n   : -\n   : -");
}

TEST_F(BossDictionary, TheWorldBossesOnVeryHard) {
    DataManager::worldBoss2VeryHard(true);
    DataManager::worldBoss1VeryHard(true);
    DataManager::isEnglish(true);
    ASSERT_TRUE(Press(106));
    EXPECT_EQ(Shown(),
              "HP : 6 scene\nATK : 100,000,000,000\nDEF : 5,000,000,000\nATK Delay : 1.5\n\n   : 9,000P\n   "
              ": 25,000,000");
    DataManager::isEnglish(false);
    ASSERT_TRUE(Press(106));
    // Only the hit point line is compared, cut at the first line break. Large values are worded
    // differently in each language, so the Korean text cannot be derived from the English one.
    EXPECT_EQ(Shown().substr(0, Shown().find('\n')), "체력 : 6경");
    ASSERT_TRUE(Press(105));
    EXPECT_EQ(Shown().substr(0, Shown().find('\n')), "체력 : 1000조");
}

TEST_F(BossDictionary, EveryEntryReadsItsOwnBossFlag) {
    struct Case {
        int index;
        PropertyId flag;
    };
    // World boss indices do not run boss by boss: 101 and 102 are the first boss, 103 and 104 the
    // second, and the two very hard versions follow as 105 and 106.
    const Case cases[] = {
        {1, PropertyId::boss1},
        {2, PropertyId::boss2},
        {3, PropertyId::boss3},
        {4, PropertyId::boss4},
        {5, PropertyId::boss5},
        {6, PropertyId::boss6},
        {7, PropertyId::boss7},
        {8, PropertyId::boss8},
        {9, PropertyId::boss9},
        {10, PropertyId::boss10},
        {11, PropertyId::boss11},
        {12, PropertyId::boss12},
        {13, PropertyId::boss13},
        {14, PropertyId::boss14},
        {15, PropertyId::boss15},
        {16, PropertyId::boss16},
        {17, PropertyId::boss17},
        {18, PropertyId::boss18},
        {19, PropertyId::boss19},
        {20, PropertyId::boss20},
        {101, PropertyId::worldBoss1},
        {102, PropertyId::worldBoss1Hard},
        {103, PropertyId::worldBoss2},
        {104, PropertyId::worldBoss2Hard},
        {105, PropertyId::worldBoss1VeryHard},
        {106, PropertyId::worldBoss2VeryHard},
    };
    DataManager::isEnglish(true);
    // The text for an undefeated boss is the same for every index in the table, so one copy taken
    // from index 1 serves all comparisons.
    const std::string dashes = *ShowBossStat::Description(1, false, true);
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(c.index));
        EXPECT_EQ(Shown(), dashes) << c.index;
        // Only one flag is set at a time. If entry 2 read boss1, it would still show dashes after
        // boss2 was set, and the next comparison would fail.
        DataManager::Set(c.flag, true);
        ASSERT_TRUE(Press(c.index));
        EXPECT_EQ(Shown(), *ShowBossStat::Description(c.index, true, true)) << c.index;
        // Guards against Description itself returning dashes for a defeated boss, which the
        // equality check alone would accept.
        EXPECT_NE(Shown(), dashes) << c.index;
        DataManager::Set(c.flag, false);
    }
}

TEST_F(BossDictionary, HitPointLinesKeepTheirOwnBlanks) {
    struct Case {
        int index;
        bool english;
        const char* hpLine;
    };
    // The blank at the end of the line belongs to each text and follows no common rule: index 20
    // has one in Korean but none in English, so a shared format or a trim would break some of
    // these lines.
    const Case cases[] = {
        {13, true, "HP : 1,000,000,000 "},
        {20, true, "HP : 500,000,000,000,000"},
        {20, false, "체력 : 500,000,000,000,000 "},
        {102, true, "HP : 100,000,000,000"},
        {102, false, "체력 : 100,000,000,000 "},
        {105, true, "HP : 1000 trillion"},
        {105, false, "체력 : 1000조"},
    };
    for (const Case& c : cases) {
        const std::string text = *ShowBossStat::Description(c.index, true, c.english);
        EXPECT_EQ(text.substr(0, text.find('\n')), c.hpLine) << c.index;
    }
}

TEST_F(BossDictionary, AnUnknownIndexDoesNothing) {
    // These values sit just outside both valid ranges, 1 to 20 and 101 to 106, with a negative one
    // added.
    for (int index : {0, 21, 100, 107, -1}) {
        EXPECT_FALSE(ShowBossStat::Description(index, true, true)) << index;
        EXPECT_FALSE(ShowBossStat::Defeated(index)) << index;
    }
    auto* entry = driver.Find("Canvas/bossDicPanel/entries/bossEntry1")->GetComponent<ShowBossStat>();
    for (int index : {21, 100}) {
        // An existing entry is given the index of no boss, since the panel is reached only through
        // its own entries. The press still succeeds because the button works; it is the lookup
        // behind it that finds nothing and leaves the text empty.
        entry->bossIndex = index;
        ASSERT_TRUE(Press(1));
        EXPECT_FALSE(details->ActiveSelf()) << index;
        EXPECT_EQ(Shown(), "") << index;
    }
}

}  // namespace
}  // namespace lobby
