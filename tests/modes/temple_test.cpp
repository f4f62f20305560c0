/*
 * Checks the way into the temple and the payouts of the units inside it. The panel tests set
 * DataManager, open the panel through its menu button and press its buttons, then read the texts,
 * the entry count and the active scene. The unit tests use the same arena steps as the mystic
 * ones: place a unit, set its reward and label, Step, then damage it. Both halves share
 * DataManager's values, so these are set before the panel opens or the arena starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/pickup_labels.h"
#include "engine/core/scene_registry.h"
#include "modes/temple_enter_manager.h"
#include "modes/temple_units.h"
#include "scenes/battle_units.h"
#include "scenes/crate_templates.h"
#include "scenes/lobby/mode_panels.h"
#include "scenes/scene_index.h"
#include "tests/lobby/lobby_panel_fixture.h"
#include "tests/modes/mystic_units_fixture.h"

namespace modes {
namespace {

using DM = state::DataManager;

class TemplePanel : public lobby::testing::LobbyPanel {
  protected:
    // The temple is registered as a scene with a single object, which is enough to see that the
    // load happened without building the real one.
    TemplePanel() {
        registry.Register(scenes::kTemple, "temple", [](engine::World& w) { w.CreateObject("Temple"); });
        world.UseSceneRegistry(registry);
    }
    TempleEnterManager* OpenPanel() { return m = Open<TempleEnterManager>(&scenes::BuildTemplePanel, "templeMenu"); }
    // Runs one frame first, because the load a button asks for is carried out by the world's frame
    // and not inside the press.
    bool InTemple() {
        world.Frame(1.0f / 60);
        return world.ActiveSceneIndex() == scenes::kTemple;
    }

    engine::SceneRegistry registry;
    TempleEnterManager* m = nullptr;
};

struct GateCase {
    const char* what;
    bool boss5;
    std::int32_t count;
    bool enters;
    std::int32_t countAfter;
};

class TempleGate : public TemplePanel, public ::testing::WithParamInterface<GateCase> {};

TEST_P(TempleGate, OpensAfterTheStageFiveBossForFiveEntriesADay) {
    const GateCase& c = GetParam();
    DM::boss5(c.boss5);
    DM::templeEnterCount(c.count);
    OpenPanel();
    // The press itself must succeed in the refused cases too: the button stays usable, and the
    // refusal shows as the message with the count unchanged.
    ASSERT_TRUE(Press("templePanel/enterBtn"));
    EXPECT_EQ(DM::templeEnterCount(), c.countAfter);
    EXPECT_EQ(m->cantMessage->ActiveSelf(), !c.enters);
    EXPECT_EQ(InTemple(), c.enters);
}

// The limit is checked from both sides: 4 entries let the fifth in, 5 do not. A count of 7 is
// refused but not cut back to 5, while -3 is read as 0 and becomes 1 on entry. The cases are named
// by index because gtest allows no spaces or punctuation in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TempleGate,
    ::testing::Values(GateCase{"stage-5 boss not beaten", false, 0, false, 0},
                      GateCase{"the fifth entry", true, 4, true, 5},
                      GateCase{"five used", true, 5, false, 5},
                      GateCase{"a restored count above five", true, 7, false, 7},
                      GateCase{"a negative count counts as none used", true, -3, true, 1}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(TemplePanel, DailyCountIsWrittenEachTimeThePanelOpens) {
    DM::isEnglish(true);
    DM::templeEnterCount(2);
    OpenPanel();
    EXPECT_EQ(T(m->enterCount), "Daily admission 2/5");
    ASSERT_TRUE(Press("templePanel/closeBtn"));
    // The count changes while the panel is closed, and the menu button reopens the same panel, so
    // a text written only once at the start would still say 2/5.
    DM::templeEnterCount(0);
    ASSERT_TRUE(Press("templeMenu"));
    EXPECT_EQ(T(m->enterCount), "Daily admission 0/5");
}

TEST_F(TemplePanel, EnglishTextsAreWrittenAndKoreanOnesLeftAsAuthored) {
    DM::isEnglish(true);
    OpenPanel();
    EXPECT_EQ(T(m->title), "Golem Temple");
    EXPECT_EQ(T(m->exp), "It is an ancient golem planet.");
    EXPECT_EQ(T(m->condition), "Entry Condition");
    EXPECT_EQ(T(m->conditionExp), "Stage5(Meadow planet2) Clear");
    EXPECT_EQ(T(m->planetInfo), "Map Info");
    EXPECT_EQ(T(m->commonTitle), "Common Monster");
    EXPECT_EQ(T(m->commonExp), "HP : 5,000,000\nATK : 15,000\nDEF : 8,000");
    EXPECT_EQ(T(m->bossTitle), "Boss Monster");
    EXPECT_EQ(T(m->bossExp), "HP : 40,000,000\nATK : 25,000\nDEF : 15,000");
    EXPECT_EQ(T(m->getTitle), "Resource");
    EXPECT_EQ(T(m->cantEnterTitle), "Daily entry exceeded");
    EXPECT_EQ(T(m->cantEnterOk), "OK");
    EXPECT_EQ(T(m->enter), "Enter");

    DM::isEnglish(false);
    OpenPanel();
    EXPECT_EQ(T(m->title), "골렘 신전");
    EXPECT_EQ(T(m->enter), "입장");
    // The count line holds a number, so it is written in Korean as well.
    EXPECT_EQ(T(m->enterCount), "일일 입장 횟수 0/5");
}

class TempleUnits : public testing::SideModeScene {};

TEST_F(TempleUnits, MonsterPaysDoubleItsCosmicRewardWithALabelWhenNumbersAreOn) {
    for (bool numbersOff : {false, true}) {
        SCOPED_TRACE(numbersOff);
        DM::offText(numbersOff);
        DM::cosmic(0);
        DM::earnCosmic(0);
        StartArena();
        auto* monster = Place<TempleMonsterState>(100, 0);
        monster->cosmicReward = 300;
        monster->hudCosmicText = scenes::CosmicLabelTemplate();
        Step();
        // 1000 damage against 100 hit points and no defence kills at once, and the reward of 300
        // is paid as 600.
        monster->TakeDamage(1000, 1);
        EXPECT_EQ(DM::cosmic(), 600);
        EXPECT_EQ(DM::earnCosmic(), 600);
        const auto labels = world.FindAll<battle::CosmicText>();
        // Stops the test before labels[0] is read from an empty list. In the second pass it also
        // demands that the first pass's label is gone.
        ASSERT_EQ(labels.size(), numbersOff ? 0u : 1u);
        if (!numbersOff) EXPECT_EQ(labels[0]->cosmic, 600);
    }
}

TEST_F(TempleUnits, BossPaysItsBlueRubiesAndTheBodiesStay) {
    DM::penetrante(25);
    StartArena();
    auto* boss = Place<TempleBossState>(100, 8000);
    boss->blueRubyReward = 50;
    boss->hudBlueRuby = scenes::BlueRubyLabelTemplate();
    auto* monster = Place<TempleMonsterState>(100, 0);
    Step();
    EXPECT_EQ(boss->def, 6000) << "a quarter off for 25 % penetration";
    EXPECT_EQ(boss->hpBarOffset, (engine::Vector3{0, 1, 0}));

    boss->TakeDamage(1'000'000, 1);
    monster->TakeDamage(1'000'000, 1);
    // This third hit lands on a boss that is already dead and must not add another 50.
    boss->TakeDamage(1'000'000, 1);
    EXPECT_EQ(DM::blueRuby(), 50) << "paid once";
    EXPECT_EQ(DM::earnBlueRuby(), 50);
    // Neither temple unit counts as a kill, unlike the mystic ones.
    EXPECT_EQ(DM::killMonster(), 0);
    EXPECT_EQ(DM::killBoss(), 0);

    engine::Handle<engine::Object> bossBody(&boss->object()), monsterBody(&monster->object());
    // Well past the two and ten seconds after which the mystic bodies go.
    RunSeconds(30);
    EXPECT_TRUE(bossBody.Get() && monsterBody.Get()) << "nothing removes the fallen";
    EXPECT_TRUE(boss->IsDead() && monster->IsDead());
    ASSERT_TRUE(boss->hpBar.Get());
    EXPECT_EQ(boss->hpSlider->Value(), 0);
}

}  // namespace
}  // namespace modes
