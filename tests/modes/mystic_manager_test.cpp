/*
 * Opens the mystic panel in the lobby on top of stored settings, works its arrows, toggle and
 * start button, and compares the texts and the store afterwards. The settings are written first,
 * because the panel fills its labels on opening; the arrows later refresh only some of them. The
 * entry cases also follow the start button through to the change of scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_registry.h"
#include "modes/mystic_manager.h"
#include "scenes/lobby/mode_panels.h"
#include "scenes/scene_index.h"
#include "tests/lobby/lobby_panel_fixture.h"

namespace modes {
namespace {

using DM = state::DataManager;

class MysticPanel : public lobby::testing::LobbyPanel {
  protected:
    MysticPanel() {
        // The planet is registered as a scene with a single object, which is enough for an entry
        // to show up as a change of the active scene index.
        registry.Register(scenes::kMysticPlanet, "mystic", [](engine::World& w) { w.CreateObject("Planet"); });
        world.UseSceneRegistry(registry);
    }
    // Keeps the newest panel in m, so tests that reopen it in a loop read the current labels.
    MysticManager* OpenPanel() { return m = Open<MysticManager>(&scenes::BuildMysticPanel, "mysticMenu"); }
    // Runs a frame before looking, so a call moves the world on and may replace the lobby.
    bool OnPlanet() {
        world.Frame(1.0f / 60);
        return world.ActiveSceneIndex() == scenes::kMysticPlanet;
    }
    engine::SceneRegistry registry;
    MysticManager* m = nullptr;
};

TEST_F(MysticPanel, LevelOneShowsTheFeeGrowthAndPayouts) {
    DM::isEnglish(true);
    OpenPanel();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(T(m->consumeStoneText), "-300");
    EXPECT_EQ(T(m->multipleText), "1");
    EXPECT_EQ(T(m->stage), "1");
    // The best cleared level is the highest unlocked one minus one, hence 0 at the start and 119
    // when 120 is unlocked.
    EXPECT_EQ(T(m->highClear), "0") << "nothing cleared before the first boss kill";
    EXPECT_EQ(T(m->hardText), "HP : 115%\nATK : 115%\nDEF : 115%");
    // The blanks differ between the lines on purpose; the figures are half of what is paid.
    EXPECT_EQ(T(m->rewardText), "   :110%\n   : x150");
    EXPECT_EQ(T(m->bossRewardText), "   : 110%\n   :x1000\n   : x15");
}

TEST_F(MysticPanel, KoreanStatLinesAndHighLevelsWhereThePrecisionsPart) {
    DM::unknownMaxLevel(120);
    DM::crtUnknownLevel(100);
    OpenPanel();
    // The lines differ by 2 because a float of this size can only move in steps of 8, so the
    // hit-point figure lands on 117431104.
    EXPECT_EQ(T(m->hardText), "체력 : 117431104% 증가\n공격력 : 117431102% 증가\n방어력 : 117431102% 증가")
        << "the hit-point line is worked in single precision";
    EXPECT_EQ(T(m->highClear), "119");
}

TEST_F(MysticPanel, ArrowsStopAtTheirBoundsAndTenStepsStopThere) {
    DM::unknownMaxLevel(100);
    DM::crtUnknownLevel(95);
    DM::mysticMultiple(95);
    OpenPanel();
    ASSERT_TRUE(SetToggle("mysticPanel/tenToggle", true));
    // A step of ten from 95 would reach 105; it is cut to the unlocked 100, not refused. The
    // multiple has its own fixed top of 100.
    ASSERT_TRUE(Press("mysticPanel/stageUpBtn"));
    EXPECT_EQ(DM::crtUnknownLevel(), 100) << "stops at the highest unlocked level";
    EXPECT_EQ(T(m->stage), "100");
    ASSERT_TRUE(Press("mysticPanel/boostUpBtn"));
    EXPECT_EQ(DM::mysticMultiple(), 100);
    EXPECT_EQ(T(m->multipleText), "100");
    EXPECT_EQ(T(m->consumeStoneText), "-30000");
    EXPECT_EQ(T(m->highClear), "99") << "the arrows leave the best cleared level alone";

    // Unlocking more levels behind the open panel shows which labels an arrow leaves as they are.
    DM::unknownMaxLevel(500);
    ASSERT_TRUE(Press("mysticPanel/stageUpBtn"));
    EXPECT_EQ(T(m->highClear), "99") << "not refreshed by the arrows";

    ASSERT_TRUE(SetToggle("mysticPanel/tenToggle", false));
    // The arrows work from the stored value: had the panel kept its own copy near 100, three
    // single steps down could not end at 1.
    DM::crtUnknownLevel(2);
    DM::mysticMultiple(2);
    // The first press goes from 2 to 1, and the other two must change nothing.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Press("mysticPanel/stageDownBtn"));
        ASSERT_TRUE(Press("mysticPanel/boostDownBtn"));
    }
    EXPECT_EQ(DM::crtUnknownLevel(), 1) << "level 1 never goes lower";
    EXPECT_EQ(DM::mysticMultiple(), 1);
    EXPECT_EQ(T(m->stage), "1");
}

// Opening the panel corrects the store as well as the label: with 4 levels unlocked, 9 becomes 4,
// 0 and -7 become 1, and 3 is kept.
TEST_F(MysticPanel, ChosenLevelOutsideTheUnlockedRangeIsStoredAsTheNearestBound) {
    const struct {
        std::int32_t top, chosen, kept;
    } cases[] = {{4, 9, 4}, {4, 0, 1}, {4, -7, 1}, {4, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        DM::unknownMaxLevel(c.top);
        DM::crtUnknownLevel(c.chosen);
        OpenPanel();
        EXPECT_EQ(DM::crtUnknownLevel(), c.kept);
        EXPECT_EQ(T(m->stage), std::to_string(c.kept));
    }
}

// For a refused entry stonesAfter equals stones, as nothing may be taken.
struct EntryCase {
    const char* what;
    std::int32_t stores, multiple;
    std::int64_t stones;
    double hp;
    std::int64_t def, atk;
    bool enters;
    std::int64_t stonesAfter;
};

// Each case in a world of its own: an entry replaces the lobby.
class MysticEntry : public MysticPanel, public ::testing::WithParamInterface<EntryCase> {};

// The limits are inclusive: exactly 400,000,000 hit points, 25,000 defence and 100,000 attack are
// enough.
TEST_P(MysticEntry, NeedsTheFeeAndTheStatGates) {
    const EntryCase& c = GetParam();
    DM::mysticStore(c.stores);
    DM::mysticMultiple(c.multiple);
    DM::mysticTicket(c.stones);
    DM::hp(c.hp);
    DM::def(c.def);
    DM::atk(c.atk);
    OpenPanel();
    ASSERT_TRUE(Press("mysticPanel/startBtn"));
    EXPECT_EQ(DM::mysticTicket(), c.stonesAfter) << "taken at once, before the planet loads";
    EXPECT_EQ(m->CantEnterMessage->ActiveSelf(), !c.enters);
    // This check comes last because a successful entry replaces the lobby, and the panel behind m
    // with it.
    EXPECT_EQ(OnPlanet(), c.enters);
}

// Each refused case misses one condition and meets the others, so the refusal has a single cause.
// Taken literally, 12 stores would bring the fee to 300 - 360 = -60, which 5 stones would cover.
// Case names use the index because test names cannot hold spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, MysticEntry,
    ::testing::Values(
        EntryCase{"five stores, multiple 10: exactly 1,500", 5, 10, 1500, 4e8, 25'000, 100'000, true, 0},
        EntryCase{"one stone short", 5, 10, 1499, 4e8, 25'000, 100'000, false, 1499},
        EntryCase{"no store: 300 per multiple", 0, 3, 1000, 4e8, 25'000, 100'000, true, 100},
        EntryCase{"hit points 399,999,999", 0, 1, 300, 399'999'999, 25'000, 100'000, false, 300},
        EntryCase{"defence below 25,000", 0, 1, 300, 4e8, 24'999, 100'000, false, 300},
        EntryCase{"attack below 100,000", 0, 1, 300, 4e8, 25'000, 99'999, false, 300},
        EntryCase{"more stores than can be built count as none: 300 needed", 12, 1, 5, 4e8, 25'000, 100'000,
                  false, 5}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return "case" + std::to_string(info.index); });

// Each store takes off 30 of the basic 300 rather than a tenth of what is left, so five stores
// give 150.
TEST_F(MysticPanel, FeeFallsByATenthOfItsBasePerStore) {
    const std::pair<std::int32_t, const char*> cases[] = {{0, "-300"}, {1, "-270"}, {2, "-240"},
                                                          {3, "-210"}, {4, "-180"}, {5, "-150"},
                                                          {12, "-300"}};  // more than can be built: none
    for (const auto& [stores, text] : cases) {
        DM::mysticStore(stores);
        OpenPanel();
        EXPECT_EQ(T(m->consumeStoneText), text) << stores << " stores";
    }
}

// A multiple above 100 falls back to 1, unlike a level, which moves to its nearest bound. Fee,
// label and payouts have to agree on this.
TEST_F(MysticPanel, ADamagedMultipleIsShownAsTheFeeChargesIt) {
    DM::mysticMultiple(150);
    OpenPanel();
    EXPECT_EQ(T(m->multipleText), "1");
    EXPECT_EQ(T(m->consumeStoneText), "-300");
    EXPECT_EQ(T(m->rewardText), "   :110%\n   : x150");
}

TEST_F(MysticPanel, ShownPayoutsSaturateAtHugeLevelsAndMultiples) {
    DM::unknownMaxLevel(2'000'000'000);
    DM::crtUnknownLevel(2'000'000'000);
    DM::mysticMultiple(100);
    OpenPanel();
    // Only the part from the x on is compared, which leaves the growth percentage before it out of
    // the check.
    EXPECT_EQ(T(m->rewardText).substr(T(m->rewardText).find('x')), "x2147483647");
    EXPECT_NE(T(m->bossRewardText).find(":x2147483647\n   : x2147483647"), std::string::npos)
        << T(m->bossRewardText);
}

}  // namespace
}  // namespace modes
