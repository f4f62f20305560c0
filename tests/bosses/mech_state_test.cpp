/*
 * Plays the mech's fight on Normal, Hard and Very Hard: the steps taken as hit points fall, the
 * shield and its breaker boxes, the drop bombs, and death with its payouts. Damage is what moves
 * everything: a hit lowers HP, and each threshold it crosses arms weapons on the attack machine,
 * raises the shield or starts the drops, even when a single hit crosses several. On Hard and Very
 * Hard the same half-way step arms the boxes and shows the tooltip. Fees, clears and rewards are
 * read from DataManager, so tickets and multiples have to be stored there before the killing hit.
 */
#include <gtest/gtest.h>

#include "battle/currency_crates.h"
#include "battle/damage_text.h"
#include "battle/in_game_ui_manager.h"
#include "battle/item_crate.h"
#include "bosses/mech_drop_missile.h"
#include "bosses/mech_shield.h"
#include "engine/ui/text.h"
#include "tests/bosses/battle_roid_fixture.h"

namespace bosses {
namespace {

using state::DataManager;
using STATE = battle::StateBase::STATE;

class BattleRoidStates : public testing::BattleRoidTest {
  protected:
    BattleRoidStates() {
        // First clears pay their one-time rewards in stones too; these tests look at the fight's own.
        DataManager::worldBoss2Reward(true);
        DataManager::worldBoss2HardReward(true);
        DataManager::worldBoss2VeryHardReward(true);
    }
    // Hit points at `fraction` of the maximum, by a hit that passes any shield.
    void HitDownTo(double fraction) {
        const double d = boss->HP - boss->MaxHp * fraction;
        // The defence is added because TakeDamage subtracts it again: at 1000 of 1000 points with
        // defence 50, a fraction of 0.75 sends 300 and takes 250. The cast drops any part of a
        // point, so the result can lie slightly above the fraction. The fraction has to be below
        // the current one, since points are never given back.
        boss->TakeDamage(static_cast<std::int64_t>(d) + boss->def, battle::kShieldBreakHit);
    }
    // The tooltip is tested for existence first, because the HUD may have none to ask.
    bool TooltipShown() const { return hud->toolTip && hud->toolTip->ActiveSelf(); }
    // Gives null when the boss is not a HardMechState, so it is used only in arenas of difficulty
    // 1 and 2; the Very Hard state passes the cast too.
    HardMechState* Hard() const { return dynamic_cast<HardMechState*>(boss); }
    template <class Crate>
    std::vector<Crate*> Crates() const {
        return world.FindAll<Crate>();
    }
};

TEST_F(BattleRoidStates, OneHitFromFullToBelowATenthTakesEveryStepInOrder) {
    const struct {
        int difficulty;
        float bomb, cluster, guide, atkSpeed;
    } cases[] = {{0, 7, 9, 12, 1}, {1, 5, 7, 10, 0.5f}, {2, 5, 7, 10, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        MakeArena(c.difficulty);
        HitDownTo(0.05);
        // The values are those of the last step, which shows that later steps overwrite earlier
        // ones: Normal sets a bombDelay of 15 at nine tenths and ends at 7.
        EXPECT_TRUE(machine->bombReady && machine->clusterBombReady && machine->missileReady);
        EXPECT_FLOAT_EQ(machine->bombDelay, c.bomb);
        EXPECT_FLOAT_EQ(machine->clusterDelay, c.cluster);
        EXPECT_FLOAT_EQ(machine->guideDelay, c.guide);
        EXPECT_FLOAT_EQ(boss->atkSpeed, c.atkSpeed);
        EXPECT_TRUE(boss->LowSmoke->ActiveSelf());
        // Normal has no shield, boxes or tooltip to look at, and Hard() is not meant for its
        // state.
        if (c.difficulty == 0) continue;
        EXPECT_TRUE(Hard()->isShieldOn && machine->isShieldOn);
        EXPECT_EQ(Hard()->shieldCount, 2);
        EXPECT_TRUE(boxes[0]->GetComponent<engine::CapsuleCollider>()->Enabled()) << "boxes armed";
        EXPECT_TRUE(boxes[1]->GetComponent<MechBreakerBox>()->hpText->object().ActiveSelf());
        EXPECT_TRUE(TooltipShown());
        EXPECT_EQ(hud->toolTipText->text,
                  "Battle Roid unfolds a shield. Destroy the boxes placed on the map Special bombs can be used.");
    }
}

TEST_F(BattleRoidStates, NormalLadderThresholdsAndTheRedBombOfHardAtTheStart) {
    MakeArena(0);
    EXPECT_FALSE(machine->bombReady) << "Normal opens with the basic hit only";
    HitDownTo(0.9);
    EXPECT_TRUE(machine->bombReady);
    EXPECT_FLOAT_EQ(machine->bombDelay, 15);
    // 0.75 is exact in binary, so this hit lands on the threshold itself, or less than a point
    // above it, and must not arm the cluster bomb yet.
    HitDownTo(0.75);
    EXPECT_FALSE(machine->clusterBombReady) << "the cluster bomb joins strictly below 75 %";
    HitDownTo(0.74);
    EXPECT_TRUE(machine->clusterBombReady);
    HitDownTo(0.5);
    EXPECT_FLOAT_EQ(boss->atkSpeed, 1.5f);
    EXPECT_FALSE(machine->missileReady);
    HitDownTo(0.3);
    EXPECT_FALSE(machine->missileReady) << "0.3 in single precision is just above 0.3";
    // 0.3 held as a float is about 0.300000012 and so does not count as below 0.3; 0.2999 is
    // clearly under it.
    HitDownTo(0.2999);
    EXPECT_TRUE(machine->missileReady);
    EXPECT_FLOAT_EQ(machine->guideDelay, 20);

    MakeArena(1);
    EXPECT_TRUE(machine->bombReady);
    EXPECT_FLOAT_EQ(machine->bombDelay, 12);
}

TEST_F(BattleRoidStates, DefenceFloorAndTheShieldsTenth) {
    scenes::MechSpec spec = Spec();
    spec.def = 50;
    MakeArena(1, spec);
    const double full = boss->HP;
    boss->TakeDamage(30, battle::kNormalHit);
    // 30 against a defence of 50 would come out negative, so the loss is raised to the minimum of
    // 1.
    EXPECT_DOUBLE_EQ(boss->HP, full - 1) << "a hit at most the defence still takes 1";
    HitDownTo(0.5);  // the shield goes up
    const double shielded = boss->HP;
    boss->TakeDamage(55, battle::kNormalHit);  // 5 after the defence: a tenth is 0
    // The tenth is taken after the defence and rounded down, so the minimum of 1 does not hold
    // behind a shield: 55 - 50 = 5 becomes 0.
    EXPECT_DOUBLE_EQ(boss->HP, shielded);
    boss->TakeDamage(150, battle::kCriticalHit);
    // 150 - 50 leaves 100, and the shield lets a tenth of it through; a critical hit gets no
    // exception.
    EXPECT_DOUBLE_EQ(boss->HP, shielded - 10);
    boss->TakeDamage(150, battle::kShieldBreakHit);
    // The defence still counts for this kind, so 100 more are lost, which makes 110 since the
    // shield went up.
    EXPECT_DOUBLE_EQ(boss->HP, shielded - 110) << "the breaker's kind passes the shield";
}

TEST_F(BattleRoidStates, AHardBossKilledFromAboveHalfRaisesTheShieldThenDies) {
    MakeArena(1);
    // The shield raised by this hit does not weaken the hit itself: a tenth of twice the HP would
    // take only a fifth and the boss would survive.
    boss->TakeDamage(static_cast<std::int64_t>(boss->HP * 2), battle::kNormalHit);
    EXPECT_EQ(boss->currentState, STATE::Dead);
    EXPECT_TRUE(Hard()->phase3);
    EXPECT_FALSE(Hard()->shieldParticle->ActiveSelf()) << "the death hides the shield";
    EXPECT_FALSE(TooltipShown());
    EXPECT_EQ(DataManager::worldBoss2HardClear(), 1);
    const double hp = boss->HP;
    boss->TakeDamage(100, battle::kNormalHit);
    EXPECT_DOUBLE_EQ(boss->HP, hp) << "a dead boss ignores hits";
    // The second hit must not count another clear or pay again.
    EXPECT_EQ(DataManager::worldBoss2HardClear(), 1);
}

TEST_F(BattleRoidStates, BoxesBreakOnTheirFiftiethHitAndTheirBreakersTakeTheShieldDownLayerByLayer) {
    scenes::MechSpec spec = Spec();
    // A breaker takes 400,000,000,000 points. With 1e13 at the start, half is 5e12, so the mech
    // survives the hit and the remaining shield layer can be examined.
    spec.hp = 1e13;
    MakeArena(1, spec);
    auto* box = boxes[0]->GetComponent<MechBreakerBox>();
    EXPECT_FALSE(box->capsule->Enabled()) << "no box can be hit before the shield";
    HitDownTo(0.5);
    // A box counts hits and not damage: one hit of a million and 48 hits of 0 each take one step,
    // which leaves 1 of 50.
    for (int i = 1; i <= 49; ++i) box->TakeDamage(i == 1 ? 1'000'000 : 0, battle::kNormalHit);
    EXPECT_EQ(box->hpText->Text(), "1/50");
    EXPECT_EQ(world.FindAll<MechBreaker>().size(), 0u);
    box->TakeDamage(1, battle::kNormalHit);
    EXPECT_EQ(box->currentState, STATE::Dead);
    // A hit on a broken box must change nothing; otherwise the count would go below 0 or a second
    // breaker would appear.
    box->TakeDamage(1, battle::kNormalHit);
    EXPECT_EQ(box->hpText->Text(), "0/50");
    ASSERT_EQ(world.FindAll<MechBreaker>().size(), 1u);
    MechBreaker* breaker = world.FindAll<MechBreaker>()[0];

    // The mech's capsule (its vision, tagged "Monster") reaches the breaker where it stands.
    const double before = boss->HP;
    const std::size_t skillNumbers = battle::DamageTextManager::instance()->m_skillQueue.Waiting();
    // The capsule is switched on only now, so that the contact with the breaker happens after the
    // values to compare with were read.
    mech->GetComponent<engine::CapsuleCollider>()->SetEnabled(true);
    RunFrames(2);
    EXPECT_TRUE(breaker->isExplosion);
    EXPECT_EQ(Hard()->shieldCount, 1);
    EXPECT_TRUE(Hard()->isShieldOn) << "one layer left";
    EXPECT_DOUBLE_EQ(boss->HP, before - 400'000'000'000.0);
    EXPECT_EQ(battle::DamageTextManager::instance()->m_skillQueue.Waiting(), skillNumbers - 1)
        << "the breaker's hit shows a skill number";
    RunSeconds(1.6);
    EXPECT_EQ(world.FindAll<MechBreaker>().size(), 0u) << "gone 1.5 s after its use";

    // The shield starts with two layers. The breaker took the first, and this direct call takes
    // the second, which lowers the shield for boss and machine alike.
    Hard()->ShieldBreak();
    EXPECT_FALSE(Hard()->isShieldOn);
    EXPECT_FALSE(machine->isShieldOn);
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(Hard()->shieldParticle->ActiveSelf());
}

TEST_F(BattleRoidStates, VeryHardPayoutsWithMultipleFive) {
    DataManager::worldBoss2Multiple(5);
    DataManager::mysticTicket(200'000);
    MakeArena(2);
    auto* vh = dynamic_cast<VeryHardMechState*>(boss);
    EXPECT_EQ(vh->goldenCratePercent, 450);
    const double crystals = DataManager::crystal();
    boss->TakeDamage(static_cast<std::int64_t>(boss->HP), battle::kShieldBreakHit);
    ASSERT_EQ(boss->currentState, STATE::Dead);
    EXPECT_EQ(DataManager::mysticTicket(), 200'000 - 125'000) << "the fee, taken at the clear";
    EXPECT_DOUBLE_EQ(DataManager::crystal(), crystals + 100 * 3);
    EXPECT_EQ(DataManager::cosmic(), 14);
    EXPECT_EQ(DataManager::worldBoss2VeryHardClear(), 1);
    EXPECT_EQ(DataManager::killBoss(), 1);
    auto rubies = Crates<battle::WorldBossRubyCrate>();
    const auto golden = world.FindAll<battle::ItemCrate>().size();
    // Each crate can turn out as ruby or golden, so only the sum of both kinds is fixed; the split
    // differs from run to run.
    EXPECT_EQ(rubies.size() + golden, 10u);
    for (auto* r : rubies) EXPECT_EQ(r->rubyReward, 32'000);
    auto blue = Crates<battle::BlueRubyCrate>();
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0]->rubyReward, 70);
}

TEST_F(BattleRoidStates, CratesAndFeesByDifficulty) {
    const struct {
        int difficulty;
        // The number of crates varies within these bounds, while the fee and the rubies in each
        // crate are fixed for the difficulty.
        std::size_t minCrates, maxCrates;
        std::int64_t fee;
        std::int32_t ruby;
    } cases[] = {{0, 3, 5, 0, 5}, {1, 7, 11, 1500, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Refilled for each pass, so the fee is measured from the same 10,000 tickets every time.
        DataManager::mysticTicket(10'000);
        MakeArena(c.difficulty);
        boss->TakeDamage(static_cast<std::int64_t>(boss->HP), battle::kShieldBreakHit);
        EXPECT_EQ(DataManager::mysticTicket(), 10'000 - c.fee);
        const auto rubies = Crates<battle::WorldBossRubyCrate>();
        const std::size_t all = rubies.size() + world.FindAll<battle::ItemCrate>().size();
        EXPECT_GE(all, c.minCrates);
        EXPECT_LE(all, c.maxCrates);
        for (auto* r : rubies) EXPECT_EQ(r->rubyReward, c.ruby);
        for (auto* r : rubies) EXPECT_LE((r->transform().Position() - mech->transform().Position()).Magnitude(), 14);
    }
    DataManager::mysticStore(3);
    DataManager::mysticTicket(10'000);
    MakeArena(1);
    boss->TakeDamage(static_cast<std::int64_t>(boss->HP), battle::kShieldBreakHit);
    // Hard's fee of 1500 falls by 450 to 1050, which is 30 % less with the store value at 3.
    EXPECT_EQ(DataManager::mysticTicket(), 10'000 - 1050) << "the stores lower the fee";
}

TEST_F(BattleRoidStates, DeathClearsProjectilesAndStopsTheMachine) {
    MakeArena(1);
    Soldier({0, 0, 6});
    RunFrames(3);
    ASSERT_TRUE(machine->bombLineRenderer->Enabled()) << "aiming its red bomb";
    // A handle is used because the object is destroyed later: it then tests as false, where a
    // plain pointer would be left dangling.
    engine::Handle<engine::Object> missile(pools->GetGuideMissile());
    boss->TakeDamage(static_cast<std::int64_t>(boss->HP), battle::kShieldBreakHit);
    EXPECT_FALSE(machine->bombLineRenderer->Enabled());
    // Three seconds are longer than the whole 2.05 s aim, so a bomb fired in spite of the death
    // would have left its pool by now.
    RunSeconds(3);
    EXPECT_EQ(pools->redBomb_queue.Waiting(), 3u) << "the aim never fired";
    EXPECT_FALSE(missile) << "projectiles out at the death are destroyed";
}

TEST_F(BattleRoidStates, TheFirstTenDropPassesEachDropABombThatFalls) {
    scenes::MechSpec spec = Spec();
    spec.hp = 1e18;
    MakeArena(2, spec);
    // One dummy stands on each drop point, in the same order, so that index i in the results is
    // point i. Their 1e30 hit points let them outlive a blast and keep recording.
    std::vector<testing::TargetDummy*> under;
    for (engine::Object* p : dropPoints) under.push_back(Soldier(p->transform().Position(), 1e30, false));
    HitDownTo(0.5);
    RunSeconds(10.6);  // passes about a second apart; the tenth has landed, the eleventh not yet
    int blasts = 0;
    for (std::size_t i = 0; i < under.size(); ++i) {
        SCOPED_TRACE(i);
        const int hits = Hits(under[i], MechDropMissile::kDamage);
        // The passes begin at point 1 and move on by one each time, so ten passes reach points 1
        // to 10, and point 0 has to wait until the order wraps.
        EXPECT_EQ(hits, i >= 1 && i <= 10 ? 1 : 0) << "points 1 to 10, one bomb each";
        blasts += hits;
    }
    EXPECT_EQ(blasts, 10);
}

TEST_F(BattleRoidStates, VeryHardDropBombsStartAtTheSecondPointFallAndComeBack) {
    scenes::MechSpec spec = Spec();
    // 1e18 leaves plenty of points for the later thresholds and still fits the 64-bit damage
    // value, whose limit is about 9.2e18.
    spec.hp = 1e18;
    MakeArena(2, spec);
    auto* vh = dynamic_cast<VeryHardMechState*>(boss);
    auto* soldier = Soldier(dropPoints[1]->transform().Position());
    HitDownTo(0.5);
    EXPECT_TRUE(vh->isDropBomb);
    EXPECT_EQ(pools->dropBombQueue.Waiting(), 9u) << "the first pass drops at once";
    std::vector<engine::Vector3> at;
    for (auto* d : world.FindAll<MechDropMissile>()) at.push_back(d->transform().Position());
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], dropPoints[1]->transform().Position());
    // A plain pointer is enough here, since a drop bomb that is done goes back to its pool and is
    // not destroyed.
    engine::Object* first = nullptr;
    for (auto* d : world.FindAll<MechDropMissile>()) first = &d->object();
    int fall = 0;
    while (soldier->hits.empty() && fall < 120) {
        RunFrames(1);
        ++fall;
    }
    EXPECT_EQ(Hits(soldier, 500'000'000'000'000), 1) << "the blast at the point";
    // 25 steps of 0.02 s make 0.5 s, which is 30 frames at 60 a second.
    EXPECT_GE(fall, 30) << "25 steps of 2 units, 0.02 s apart";
    // The checks at 0.65 s and 0.75 s after the landing enclose the return at 0.7 s.
    RunSeconds(0.65);
    EXPECT_TRUE(first->ActiveSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(first->ActiveSelf()) << "back 0.7 s after it landed";

    HitDownTo(0.29);
    EXPECT_FLOAT_EQ(vh->dropTime, 0.5f);
    // A bomb is out for about 1.2 s, 0.5 s of falling and 0.7 s after landing, so with a pass
    // every 0.5 s about three are out at once and the pool of ten does not run dry.
    RunSeconds(6);  // twelve passes wrap to the first point
    bool wrapped = false;
    for (auto* d : world.FindAll<MechDropMissile>())
        wrapped = wrapped || d->transform().Position() == dropPoints[0]->transform().Position();
    EXPECT_TRUE(wrapped);

    boss->TakeDamage(static_cast<std::int64_t>(boss->HP), battle::kShieldBreakHit);
    // The death has to end the passes too, or bombs would go on falling after the fight.
    EXPECT_FALSE(vh->isDropBomb);
}

}  // namespace
}  // namespace bosses
