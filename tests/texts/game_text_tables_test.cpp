// The game's own English tables as shipped under data/texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "texts/text_table.h"

namespace texts {
namespace {

// The tables are loaded once for the whole suite and shared; the tests only read them.
class GameTextTables : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadTextTables(QUARNIX_SOURCE_DIR "/data/texts")); }
    // A missing table is recorded as a failure, yet the test goes on with an empty table in its
    // place. That one is static, so the returned reference stays valid after the call.
    static const TextTable& Table(const char* className) {
        const TextTable* t = FindTextTable(className);
        if (!t) ADD_FAILURE() << "no table " << className;
        static const TextTable empty;
        return t ? *t : empty;
    }
    // A missing role fails the test without stopping it and reads as an empty string, so one run
    // can report several gaps.
    static std::string Text(const char* className, const char* role) {
        const TextEntry* e = Table(className).Find(role);
        if (!e) ADD_FAILURE() << className << " has no " << role;
        return e ? e->text : std::string();
    }
};

// The counts are exact, so adding or removing an entry in a shipped table means changing its row
// here. An entry counts once however many scene texts it holds: Bossname is one of the 26 in
// InGameLanguage.
TEST_F(GameTextTables, EveryClassWritesItsCountOfTextsAndSizesByItsRule) {
    const struct {
        const char* className;
        TextRule rule;
        std::size_t texts, sizes;
    } cases[] = {
        {"TitleLanguage", TextRule::A, 5, 0},
        // The difficulty label is written by code; the boss name only in the two arenas.
        {"InGameLanguage", TextRule::A, 26, 0},
        {"TrainningRoomLanguage", TextRule::A, 2, 0},
        {"DailyRewardLanguage", TextRule::B, 2, 0},
        {"Language", TextRule::A, 161, 19},
        {"WorldLanguage", TextRule::A, 134, 0},
        {"WorldBossLanguage", TextRule::B, 44, 2},
        {"WorldBoss2Language", TextRule::B, 40, 2},
        {"BaseLanguage", TextRule::A, 71, 0},
        {"SpecialItemLanguage", TextRule::B, 76, 0},
        {"SkillLanguage", TextRule::B, 47, 0},
        {"DictionaryLanguage", TextRule::B, 32, 3},
        {"TutorialLanguage", TextRule::B, 8, 0},
    };
    for (const auto& c : cases) {
        const TextTable& t = Table(c.className);
        EXPECT_EQ(t.rule, c.rule) << c.className;
        EXPECT_EQ(t.entries.size(), c.texts) << c.className;
        EXPECT_EQ(t.FontSizeCount(), c.sizes) << c.className;
    }
    const TextEntry* bossName = Table("InGameLanguage").Find("Bossname");
    ASSERT_TRUE(bossName);
    // Exactly two scenes have a boss name, so an extra scene text fails here even when both names
    // are right.
    EXPECT_EQ(bossName->byScene.size(), 2u);
    EXPECT_EQ(bossName->byScene.at("boss"), "Command Ship");
    EXPECT_EQ(bossName->byScene.at("boss2"), "Battle Roid");
}

TEST_F(GameTextTables, OddTextsStandAsTheScreensShowThem) {
    // The closing blank belongs to each of these texts; trimming the tables would break them.
    for (const char* role : {"infoHP", "infoAtk", "infoDef", "infoAS", "infoRange", "infoSpd", "infoCriChance",
                             "infoCriDmg", "infoPene", "devSpdExp"})
        EXPECT_TRUE(Text("Language", role).ends_with(" ")) << role;
    EXPECT_EQ(Text("Language", "freeAdreward"), "Reward :       x20");
    // U+200B is a zero-width space. The two after the blank do not show in most editors, so a
    // retyped text can look the same and still fail.
    EXPECT_EQ(Text("Language", "medic4"), "Healing Speed \u200b\u200bIncrease");
    EXPECT_EQ(Text("BaseLanguage", "blueTowerTitle"), "Blue ruby \u200b\u200bminer");
    // The panel texts start with a blank while the title with the same word does not, so one entry
    // cannot serve for both.
    EXPECT_EQ(Text("SkillLanguage", "bombBulletPanel"), " Explosive");
    EXPECT_EQ(Text("SkillLanguage", "boostPanel"), " Boost");
    EXPECT_EQ(Text("SkillLanguage", "bombBulletTitle"), "Explosive");
    EXPECT_EQ(Text("BaseLanguage", "defenceBtn"), "Defenece");
    // Two roles of one table spell this word differently, and the comparison is case-sensitive, so
    // making them uniform fails here.
    EXPECT_EQ(Text("BaseLanguage", "cantEnterOk"), "Ok");
    EXPECT_EQ(Text("BaseLanguage", "lobbyGo"), "OK");
    EXPECT_EQ(Text("Language", "Destination"), "Destination");
    EXPECT_EQ(Table("Language").Find("Destination")->fontSize, 45);
    // The two roles are separate entries with equal texts; a change to one has to be made to the
    // other.
    EXPECT_EQ(Text("Language", "baseText"), Text("Language", "baseTitle"));
}

TEST_F(GameTextTables, MultiLineTextsHaveOneLineFeedBetweenLinesAndNoneAtTheEnd) {
    EXPECT_EQ(Text("Language", "unknownLeastStat"), "HP : 400,000,000\nATK : 100,000\nDEF : 25,000");
    EXPECT_EQ(Text("BaseLanguage", "enterConditionStat"), "HP : 1,000,000,000\nATK : 200,000\nDEF : 50,000");
    for (const char* role : {"armorExp", "gunExp", "bootsExp", "ampExp"}) {
        const std::string t = Text("SpecialItemLanguage", role);
        // Two line feeds make three lines, the last of them "(InGame)" with nothing after it.
        EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2) << role;
        EXPECT_TRUE(t.ends_with("\n(InGame)")) << role;
    }
    EXPECT_EQ(Text("TutorialLanguage", "expCrystal"),
              "Obtained by killing an enemy with\nthe resources required for an upgrade.");
    EXPECT_EQ(Text("WorldLanguage", "map5CommonExp2"), "HP : 500,000\nATK : 4,500\nDEF : 3,000");
    EXPECT_EQ(Text("WorldLanguage", "map1commonExp"), "HP : 100\nATK : 10\nDEF : 5");
    EXPECT_EQ(Text("WorldLanguage", "map20commonExp2"), "HP : 23,000,000,000,000\nATK : 2,700,000,000\nDEF : 150,000,000");
    // The braced list holds copies of the tables, which live until the loop ends. The checks cover
    // every entry in them, so a text added later has to keep the rule as well.
    for (const auto& table : {Table("Language"), Table("WorldLanguage"), Table("BaseLanguage"),
                              Table("SpecialItemLanguage"), Table("TutorialLanguage")})
        for (const TextEntry& e : table.entries) {
            EXPECT_FALSE(e.text.ends_with("\n")) << e.role;
            EXPECT_EQ(e.text.find("\n\n"), std::string::npos) << e.role;
            EXPECT_EQ(e.text.find('\r'), std::string::npos) << e.role;
        }
}

// The roles are matched letter by letter too: togglejoystickPostion is the key itself, and looking
// it up under a corrected spelling would report a missing role.
TEST_F(GameTextTables, MisspellingsAreKeptAsTheGameShowsThem) {
    EXPECT_EQ(Text("InGameLanguage", "togglejoystickPostion"), "Joysitck On Right");
    EXPECT_EQ(Text("InGameLanguage", "missionBoardText"), "Mision Progress");
    EXPECT_EQ(Text("Language", "TrainBtnText"), "Trainning Room");
    EXPECT_EQ(Text("WorldBossLanguage", "genHelmetTitle"), "General Helemt");
    EXPECT_EQ(Text("WorldBoss2Language", "PlasmaHelmetTitle"), "Plasma Helemt");
    EXPECT_EQ(Text("DictionaryLanguage", "boss10"), "Scolpion King");
}

TEST_F(GameTextTables, StageFiveNamesItsSecondEnemyWithACapitalC) {
    const TextTable& world = Table("WorldLanguage");
    EXPECT_TRUE(world.Find("map5CommonExp2"));
    EXPECT_FALSE(world.Find("map5commonExp2"));
    // Counts the stages with stats for a second enemy, under either spelling, so that stage 5 is
    // included. 14 of the 20 stages have them.
    int seven = 0;
    for (int n = 1; n <= 20; ++n) {
        // Roles are put together from the stage number and the field: for n = 5, "title" gives
        // "map5title".
        const std::string p = "map" + std::to_string(n);
        for (const char* field : {"title", "common", "commonExp", "boss", "start", "cancel"})
            EXPECT_TRUE(world.Find(p + field)) << p + field;
        if (world.Find(p + "commonExp2") || world.Find(p + "CommonExp2")) ++seven;
    }
    EXPECT_EQ(seven, 14);
}

}  // namespace
}  // namespace texts
