/*
 * Plays the Command Ship fight from scene load to death and checks the bomb pools, the shields,
 * the damage rules and the rewards at the different difficulties. A test stores the progress
 * values it needs, enters the arena, and then drives the ship through TakeDamage. Entering loads
 * the scene, runs one frame and looks up the ship and its pools. The stored progress, the boss
 * table and the random generator live outside the fixture, so a value has to be set before the
 * step that reads it. Reward tests kill the ship in one hit and count the crates a frame later.
 */
#include "bosses/star_ship_state.h"

#include <gtest/gtest.h>

#include "battle/currency_crates.h"
#include "battle/item_crate.h"
#include "battle/player_state.h"
#include "bosses/star_ship_bomb_manager.h"
#include "bosses/world_boss_manager.h"
#include "engine/core/runner.h"
#include "engine/random.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "scenes/world_boss_table.h"
#include "tests/battle/battle_scene_fixture.h"

namespace bosses {
namespace {

using state::DataManager;

// The Command Ship's arena as the game builds it, entered at a difficulty.
class CommandShip : public battle::testing::BattleScene {
  protected:
    // These are EXPECT checks because the ASSERT macros return from the enclosing function, which
    // a constructor does not allow. The tables and the registry must be in place before Enter
    // loads the arena, and the seed makes the random rolls repeat from run to run.
    CommandShip() {
        EXPECT_TRUE(scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        EXPECT_TRUE(scenes::LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json"));
        EXPECT_TRUE(scenes::LoadWorldBossTableFile(QUARNIX_SOURCE_DIR "/data/world_bosses.json"));
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
        engine::Rng().Seed(3);
    }
    // The boss table is installed globally, so it is taken out again here or it would carry over
    // into the next test.
    ~CommandShip() override { scenes::InstallWorldBossTable(std::nullopt); }

    // The difficulty is stored before the load because the arena sizes its pools and picks its
    // ship by it. An ASSERT here ends Enter alone, not the calling test, which would go on with
    // whatever pointers it has.
    void Enter(int difficulty) {
        DataManager::crtCommandShipDifficulty(difficulty);
        ASSERT_TRUE(world.LoadSceneNow(scenes::kCommandShipArena));
        runner.RunFrames(1);
        ship = world.FindFirst<StarShipStateBase>();
        pools = StarShipBombManager::instance();
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(pools, nullptr);
    }
    // A hit that leaves `fraction` of the hit points, whatever the defence stands at.
    void HitTo(double fraction) {
        // The defence is added on top of the wanted damage because the ship subtracts it again.
        // That holds for an unshielded ship; a shielded Very Hard ship halves the hit first, so
        // call this before a shield is up.
        const double dealt = ship->HP - ship->MaxHp * fraction;
        ship->TakeDamage(static_cast<std::int64_t>(dealt) + ship->def, 1);
    }
    // The count is cast to int so that it can be added to and compared with the int totals in the
    // reward tests.
    template <class Crate>
    int Crates() const {
        return static_cast<int>(world.FindAll<Crate>().size());
    }

    engine::HeadlessRunner runner{world};
    // Both pointers belong to the loaded arena. Enter looks them up afresh, so a pointer copied
    // elsewhere must not be used after a second Enter.
    StarShipStateBase* ship = nullptr;
    StarShipBombManager* pools = nullptr;
};

TEST_F(CommandShip, ThePoolsHoldWhatTheDifficultyUsesAndTakeOldestFirst) {
    struct Sizes {
        int difficulty;
        std::size_t first, second, ultimate;
    };
    // Each pass reloads the arena, and the last one leaves the Very Hard pools in place for the
    // order checks below.
    for (const Sizes& s : {Sizes{0, 6, 0, 0}, Sizes{1, 6, 6, 0}, Sizes{2, 6, 6, 2}}) {
        SCOPED_TRACE(s.difficulty);
        Enter(s.difficulty);
        EXPECT_EQ(pools->lightBomb_queue.Waiting(), s.first);
        EXPECT_EQ(pools->laserBomb_queue.Waiting(), s.first);
        EXPECT_EQ(pools->lightBomb2_queue.Waiting(), s.second);
        EXPECT_EQ(pools->laserBomb2_queue.Waiting(), s.second);
        EXPECT_EQ(pools->ultimateBomb_queue.Waiting(), s.ultimate);
    }
    engine::Object* first = pools->GetLaserBombQueue(false);
    engine::Object* second = pools->GetLaserBombQueue(false);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->ActiveSelf());
    // Six bombs minus the two taken leaves four. Putting back second and then first makes the
    // queue four others, second, first, so four takes bring second to the head. The ninth take in
    // all finds the queue empty and gives null.
    pools->InsertLaserBomb(second, false);
    pools->InsertLaserBomb(first, false);
    for (int i = 0; i < 4; ++i) pools->GetLaserBombQueue(false);
    EXPECT_EQ(pools->GetLaserBombQueue(false), second);
    EXPECT_EQ(pools->GetLaserBombQueue(false), first);
    EXPECT_EQ(pools->GetLaserBombQueue(false), nullptr);
}

TEST_F(CommandShip, AnUnknownDifficultyLeavesEveryQueueEmpty) {
    // Enter is not used here because it asserts that a ship exists, and this difficulty has none.
    DataManager::crtCommandShipDifficulty(7);
    ASSERT_TRUE(world.LoadSceneNow(scenes::kCommandShipArena));
    runner.RunFrames(1);
    pools = StarShipBombManager::instance();
    ASSERT_NE(pools, nullptr);
    for (auto* q : {&pools->lightBomb_queue, &pools->lightBomb2_queue, &pools->laserBomb_queue,
                    &pools->laserBomb2_queue, &pools->ultimateBomb_queue})
        EXPECT_EQ(q->Waiting(), 0u);
    EXPECT_EQ(world.FindFirst<StarShipStateBase>(), nullptr);  // no ship shown
}

TEST_F(CommandShip, AFirstHitToFortyPercentRaisesEveryShieldInTurnAndEndsAtTwoHundred) {
    for (int d : {1, 2}) {
        SCOPED_TRACE(d);
        Enter(d);
        const std::int64_t def = ship->def;
        // One hit from full to 40 percent crosses four steps at once, and the shield of the last
        // one crossed is what remains: 200 of 200. The next step, isLowerHp, must stay untouched.
        HitTo(0.4);
        EXPECT_TRUE(ship->isFullHP && ship->isNineHp && ship->isQuarterHP && ship->isHalfHP);
        EXPECT_FALSE(ship->isLowerHp);
        EXPECT_TRUE(ship->isShieldOn);
        EXPECT_EQ(ship->maxShield, 200);
        EXPECT_EQ(ship->currentShield, 200);
        EXPECT_EQ(ship->shieldText->text, "200 / 200");
        EXPECT_EQ(ship->def, d == 1 ? def * 100 : def);  // Hard multiplies once, Very Hard never
        EXPECT_TRUE(ship->followLaser->ActiveSelf());
        for (auto& turret : ship->raser) EXPECT_TRUE(turret->isStartRaser);
    }
}

TEST_F(CommandShip, TheShieldFallsAfterItsCountOfHitsWhateverTheirDamage) {
    Enter(1);
    const std::int64_t def = ship->def;
    // A damage of def + 1 takes one hit point, which is enough to leave full health and raise the
    // first shield without reaching another step.
    ship->TakeDamage(def + 1, 1);  // the first hit is dealt in full, then the shield rises
    ASSERT_TRUE(ship->isShieldOn);
    EXPECT_EQ(ship->HP, ship->MaxHp - 1);
    const double before = ship->HP;
    // On Hard the shielded defence is 100 times the stored one, so this expression and the next
    // line's come to the same number, one above the raised defence. Each takes one hit point and
    // one count off the shield, 300 down to 298.
    ship->TakeDamage(100 * ship->def / 100 + 1, 1);  // up to 100 × def + 1 deals 1
    ship->TakeDamage(def * 100 + 1, 1);
    EXPECT_EQ(ship->HP, before - 2);
    EXPECT_EQ(ship->currentShield, 298);
    // Hits of 1 are far below the defence but still count. The 298 left bring the shield to zero,
    // which must put the defence back to its starting value and hide the slider.
    for (int i = 0; i < 298; ++i) ship->TakeDamage(1, 1);
    EXPECT_FALSE(ship->isShieldOn);
    EXPECT_EQ(ship->def, def);
    EXPECT_FALSE(ship->shieldSliderObject->ActiveSelf());
}

TEST_F(CommandShip, VeryHardHalvesShieldedHitsAndTheLeastAHitDealsIsOne) {
    Enter(2);
    const std::int64_t def = ship->def;
    ship->TakeDamage(def + 1000, 1);
    ASSERT_TRUE(ship->isShieldOn);
    double before = ship->HP;
    ship->TakeDamage(1, 1);
    EXPECT_EQ(ship->HP, before - 1);
    before = ship->HP;
    // The order of the sums matters: halving gives def + 1000 and the defence then leaves 1000.
    // Subtracting the defence first would give def / 2 + 1000 instead.
    ship->TakeDamage(2 * def + 2000, 1);
    EXPECT_EQ(ship->HP, before - 1000);
}

TEST_F(CommandShip, ADeadShipIgnoresHitsAndCountsNothing) {
    Enter(1);
    // Raises a shield first, so that the hits after the death could still change a count if the
    // ship reacted to them.
    HitTo(0.5);
    const std::int32_t shield = ship->currentShield;
    ship->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    ASSERT_TRUE(ship->IsDead());
    // The counters are read after the killing hit, so the two later hits must leave them alone.
    // The clear count of 1 further down shows that the kill itself was counted once.
    const std::int32_t clears = DataManager::worldBossHardClear();
    const std::int32_t kills = DataManager::killBoss();
    ship->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    ship->TakeDamage(5, 1);
    EXPECT_EQ(DataManager::worldBossHardClear(), clears);
    EXPECT_EQ(DataManager::killBoss(), kills);
    EXPECT_EQ(clears, 1);
    EXPECT_LE(ship->currentShield, shield);
}

TEST_F(CommandShip, AFatalHitStillRunsTheStepsItCrossesBeforeTheDeath) {
    Enter(2);
    // From full health this single hit passes all six steps. Their flags must be set although the
    // ship is dead by the end of the call, and what the steps switched on, the shield and the
    // creeping laser, must be off again.
    ship->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    EXPECT_TRUE(ship->isFullHP && ship->isNineHp && ship->isQuarterHP && ship->isHalfHP && ship->isLowerHp &&
                ship->isVeryLowHP);
    EXPECT_TRUE(ship->IsDead());
    EXPECT_FALSE(ship->isShieldOn);  // lowered by the death
    EXPECT_FALSE(ship->followLaser->ActiveSelf());
    EXPECT_EQ(ship->ultimateBombState->ultimateBombDelay, 15);
    EXPECT_FALSE(battle::InGameUIManager::instance()->toolTip->ActiveSelf());
}

TEST_F(CommandShip, VeryHardAtMultipleThreePaysItsCratesAndTakesItsFee) {
    DataManager::worldBossMultiple(3);
    DataManager::mysticTicket(100000);
    // Without this flag the first-clear stones would be added to the balance and the fee could not
    // be read from it.
    DataManager::worldBoss1VeryHardReward(true);  // its first-clear stones paid long ago
    Enter(2);
    EXPECT_EQ(ship->goldenCratePercent, 350);
    ship->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    runner.RunFrames(1);
    const int golden = Crates<battle::GoldenCrate3>();
    const auto rubies = world.FindAll<battle::WorldBossRubyCrate>();
    // The split between golden and ruby crates is rolled, but the total is ten, so the sum is
    // checked rather than either part.
    EXPECT_EQ(golden + static_cast<int>(rubies.size()), 10);
    for (auto* c : rubies) EXPECT_EQ(c->rubyReward, 13000);
    const auto blue = world.FindAll<battle::BlueRubyCrate>();
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0]->rubyReward, 30);
    EXPECT_EQ(blue[0]->transform().Position(), ship->cratePosition->transform().Position());
    // 45,000 taken; the death's own stone roll may pay a little back.
    const std::int64_t stones = DataManager::mysticTicket();
    // The fee is 15,000 for each multiple, so 3 × 15,000 leaves 55,000 of the 100,000.
    EXPECT_TRUE(stones == 55000 || stones == 55000 + ship->stoneReward) << stones;
    EXPECT_EQ(DataManager::worldBossVeryHardClear(), 1);
}

TEST_F(CommandShip, NormalAndHardCratesFeesAndTheMysticStoreDiscount) {
    DataManager::mysticTicket(1000);
    DataManager::mysticStore(1);
    DataManager::worldBoss1Reward(true);  // first-clear stones paid long ago
    DataManager::worldBoss1HardReward(true);
    Enter(1);
    ship->isHighLevel = false;  // no stone roll
    ship->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    runner.RunFrames(1);
    // The Hard fee is 200 stones and one mystic store takes a tenth off, which makes 180.
    EXPECT_EQ(DataManager::mysticTicket(), 1000 - 180);
    const int crates = Crates<battle::GoldenCrate>() + static_cast<int>(world.FindAll<battle::WorldBossRubyCrate>().size());
    EXPECT_GE(crates, 5);
    EXPECT_LE(crates, 9);
    for (auto* c : world.FindAll<battle::WorldBossRubyCrate>()) {
        EXPECT_EQ(c->rubyReward, 20);
        const engine::Vector3 off = c->transform().Position() - ship->cratePosition->transform().Position();
        // Ruby crates are scattered around cratePosition, up to 3 units along x and 1 along z.
        EXPECT_LE(std::abs(off.x), 3.0f);
        EXPECT_LE(std::abs(off.z), 1.0f);
    }

    // The Hard kill has already taken its fee, so the balance is set again before the Normal run.
    DataManager::mysticTicket(1000);
    Enter(0);
    ship->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    runner.RunFrames(1);
    const std::int64_t stones = DataManager::mysticTicket();
    EXPECT_TRUE(stones == 1000 || stones == 1000 + ship->stoneReward);  // Normal takes no fee
    const int supply = Crates<battle::CrateState>();
    EXPECT_GE(supply, 1);
    EXPECT_LE(supply, 2);
    EXPECT_EQ(DataManager::worldBossClear(), 1);
    EXPECT_TRUE(DataManager::worldBoss1());
}

TEST_F(CommandShip, TheDeathStopsTheMusicAndSwitchesTheShipsBombsOff) {
    Enter(1);
    WorldBossManager* arena = WorldBossManager::instance();
    battle::PlayerState* soldier = world.FindFirst<battle::PlayerState>();
    // The arena arms once the soldier has stood at its position for a while; 3.2 seconds is
    // enough. Armed and playing are asserted first, as otherwise the silence after the death would
    // prove nothing.
    soldier->transform().SetPosition(arena->transform().Position());
    runner.RunSeconds(3.2);
    ASSERT_TRUE(arena->Armed());
    ASSERT_TRUE(arena->audioPlayer->IsPlaying());
    engine::Object* bomb = pools->GetLightBombQueue(true);
    ASSERT_NE(bomb, nullptr);
    ship->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    EXPECT_FALSE(arena->audioPlayer->IsPlaying());
    EXPECT_FALSE(bomb->ActiveSelf());
}

}  // namespace
}  // namespace bosses
