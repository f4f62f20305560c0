/*
 * Runs the defence controller in a simulated base scene and checks entry, waves, stages, respawn,
 * the daily count and the entry panel. Stats, stones and purchases go into the store, StartBase
 * builds the scene, and StartDefense charges the fee and begins the first batch. Monsters go from
 * their pools to the field and back, and a batch that has fully returned brings on the next one.
 * Time moves through Run and Frame, so the delays in the checks are simulated seconds.
 */
#include "modes/defense_manager.h"

#include <gtest/gtest.h>

#include "state/time_manager.h"
#include "tests/modes/defence_fixture.h"

namespace modes {
namespace {

class DefenseManagerTest : public testing::DefenceScene {};

TEST_F(DefenseManagerTest, EntryGatesInOrderAndARefusalPaysNothing) {
    struct Case {
        const char* what;
        double hp;
        std::int64_t def, atk;
        std::int32_t count;
        std::int64_t stones;
        bool granted;
    };
    // Each later row changes one value of the first, so a result points to one gate. HP, defence
    // and attack pass at their exact minimum and the count passes up to 7, but the stones must
    // exceed the fee: 2001 passes and 2000 does not.
    const Case cases[] = {
        {"all met", 1e9, 50'000, 200'000, 0, 2001, true},
        {"hp just short", 999'999'999.5, 50'000, 200'000, 0, 2001, false},
        {"def short", 1e9, 49'999, 200'000, 0, 2001, false},
        {"atk short", 1e9, 50'000, 199'999, 0, 2001, false},
        {"eighth entry", 1e9, 50'000, 200'000, 7, 2001, true},
        {"ninth entry", 1e9, 50'000, 200'000, 8, 2001, false},
        {"a negative count counts as none", 1e9, 50'000, 200'000, -5, 2001, true},
        {"stones equal to the fee", 1e9, 50'000, 200'000, 0, 2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->DeleteAll();
        DM::hp(c.hp);
        DM::def(c.def);
        DM::atk(c.atk);
        DM::defEnterCount(c.count);
        DM::mysticTicket(c.stones);
        DefenseManager& m = StartBase();
        m.StartDefense();
        EXPECT_EQ(m.cantEnter->ActiveSelf(), !c.granted);
        EXPECT_EQ(m.baseObj->ActiveSelf(), c.granted);
        EXPECT_EQ(m.playerObj->ActiveSelf(), c.granted);
        EXPECT_EQ(DM::mysticTicket(), c.granted ? c.stones - 2000 : c.stones);
        // A negative count is raised to 0 before the entry is added, so -5 becomes 1; a refused
        // entry leaves the stored count as it was.
        EXPECT_EQ(DM::defEnterCount(), c.granted ? std::max(c.count, 0) + 1 : c.count);
        // The HUD's snapshot comes after the fee.
        EXPECT_EQ(hud->firstMystic, DM::mysticTicket());
    }
}

TEST_F(DefenseManagerTest, FeeFollowsMysticStoresAndTheMultiple) {
    // Each store takes 200 off the 2000, so 3 stores give 2000 - 600 = 1400.
    const std::int32_t fees[] = {2000, 1800, 1600, 1400, 1200, 1000};
    for (std::int32_t stores = 0; stores <= 5; ++stores) {
        DM::mysticStore(stores);
        EXPECT_EQ(DefenseManager::FeePerMultiple(), fees[stores]) << stores;
    }
    // The loop left five stores in place, so the fee is 1000 x 50 = 50,000. The 50,001 stones
    // below are the smallest amount that passes, and leave 1.
    DM::defMultiple(50);
    DefenseManager& m = StartBase();
    EXPECT_EQ(m.mysticText->text, "50000");
    EntryStats(50'001);
    m.StartDefense();
    EXPECT_EQ(DM::mysticTicket(), 1);
}

TEST_F(DefenseManagerTest, EntryPanelTexts) {
    DefenseManager& m = StartBase();
    EXPECT_EQ(m.mysticText->text, "2000");
    EXPECT_EQ(m.boostText->text, "1");
    EXPECT_EQ(m.rubyText->text, "x0");
    EXPECT_EQ(m.enterCount->text, "Daily admission 0/8");
    EXPECT_EQ(m.stageText->text, "1");
    EXPECT_EQ(m.titaniumText->text, "Each Boss 30+1");
    DM::isEnglish(false);
    DM::maxDefenseLevel(7);
    DM::defMultiple(2);
    m.UpdateDefenseInfo();
    EXPECT_EQ(m.titaniumText->text, "보스당 30+2");
    // Best stage 7 times multiple 2 times 450 gives 6300; the same product reaches 45 trillion
    // below, which needs 64 bits.
    EXPECT_EQ(m.rubyText->text, "x6300");
    // A best stage no battle can store (a damaged record) shows as none, and a large one does
    // not wrap.
    DM::maxDefenseLevel(-3);
    m.UpdateDefenseInfo();
    EXPECT_EQ(m.rubyText->text, "x0");
    DM::maxDefenseLevel(2'000'000'000);
    DM::defMultiple(50);
    m.UpdateDefenseInfo();
    EXPECT_EQ(m.rubyText->text, "x45000000000000");
}

TEST_F(DefenseManagerTest, BoostArrowsStopAtTheirBounds) {
    DefenseManager& m = StartBase();
    // Unlike the fixture's silent set, SetIsOn notifies, so tenTime follows from the toggle's
    // listener. Steps are now 10: 45 goes to 50 and not 55, and 5 goes to 1 and not -5.
    m.tenToggle->SetIsOn(true);
    EXPECT_TRUE(m.tenTime);
    DM::defMultiple(45);
    m.boostUpBtn->Press();
    EXPECT_EQ(DM::defMultiple(), 50);
    EXPECT_EQ(m.boostText->text, "50");
    DM::defMultiple(5);
    m.boostDownBtn->Press();
    EXPECT_EQ(DM::defMultiple(), 1);
    // A single step at a bound neither stores nor repaints.
    m.tenToggle->SetIsOn(false);
    for (std::int32_t bound : {1, 50}) {
        DM::defMultiple(bound);
        m.boostText->text = "untouched";
        if (bound == 1)
            m.boostDownBtn->Press();
        else
            m.boostUpBtn->Press();
        EXPECT_EQ(DM::defMultiple(), bound);
        EXPECT_EQ(m.boostText->text, "untouched");
    }
    // A stored multiple out of its range reads as 1.
    DM::defMultiple(400);
    m.upBoost();
    EXPECT_EQ(DM::defMultiple(), 2);
}

TEST_F(DefenseManagerTest, BatchesOfTenFromTheStagesKindAdvanceOneSecondAfterTheirDeaths) {
    EntryStats();
    DefenseManager& m = StartBase();
    for (const battle::ObjectPool& pool : m.monsterList) EXPECT_EQ(pool.Waiting(), 10u);
    EXPECT_EQ(m.bossQueue.Waiting(), 10u);
    m.StartDefense();
    // The first monster at once, one more every 0.1 s, all of stage 1's kind.
    EXPECT_EQ(Out().size(), 1u);
    Run(1.0);
    std::vector<DefenseMonsterState*> batch = Out();
    ASSERT_EQ(batch.size(), 10u);
    const engine::Vector3 spawn = m.spawnPos->transform().Position();
    for (DefenseMonsterState* unit : batch) {
        // The kind is the stage modulo the five kinds: stage 1 draws from Kind1, stage 4 from
        // Kind4 and stage 5 from Kind0 again.
        EXPECT_EQ(unit->object().Name(), "Kind1");
        const engine::Vector3 d = unit->transform().Position() - spawn;
        EXPECT_GE(d.x, -10);
        EXPECT_LE(d.x, -1);
        EXPECT_GE(d.z, -20);
        EXPECT_LE(d.z, 19);
    }
    EXPECT_EQ(m.monsterList[1].Waiting(), 0u);

    // Deaths count one second later, once the monster is back in its pool.
    KillAllOut();
    Run(0.5);
    EXPECT_EQ(m.DieCount(), 0);
    Run(0.6);
    // The tenth death closes the batch: the death counter goes back to 0 and spawnNum rises
    // instead. Three batches make a stage, so the stage is still 1.
    EXPECT_EQ(m.spawnNum, 1);
    EXPECT_EQ(m.DieCount(), 0);
    EXPECT_FALSE(Out().empty());  // the next batch has begun
    EXPECT_EQ(m.stage, 1);
}

TEST_F(DefenseManagerTest, TheThirtiethDeathOfAStageRaisesItAndEveryFifthBringsABoss) {
    EntryStats();
    DefenseManager& m = StartBase();
    // Two batches of stage 4 count as done, so the ten deaths below are its 21st to 30th. This
    // must come before StartDefense, which takes the first monster out at once.
    m.StageCount(4);
    m.spawnNum = 2;
    m.StartDefense();
    Run(1.0);
    for (DefenseMonsterState* unit : Out()) EXPECT_EQ(unit->object().Name(), "Kind4");
    KillAllOut();
    Run(1.1);
    EXPECT_EQ(m.stage, 5);
    EXPECT_EQ(m.stageText->text, "5");
    EXPECT_EQ(DM::maxDefenseLevel(), 5);
    EXPECT_EQ(m.bossQueue.Waiting(), 9u);
    DefenseBossState* boss = world.FindFirst<DefenseBossState>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->transform().Position(), m.spawnPos->transform().Position());
    // The boss's HP is its stage 1 value times bossMultiple (3) to the power of stage - 1, here 5
    // - 1 = 4.
    EXPECT_DOUBLE_EQ(boss->MaxHP, 1000 * 81.0);  // 3^4
    Run(1.0);
    for (DefenseMonsterState* unit : Out()) EXPECT_EQ(unit->object().Name(), "Kind0");

    // A boss's death only returns it.
    const std::int32_t deaths = m.DieCount();
    boss->TakeDamage(1e15, battle::kNormalHit);
    Run(1.1);
    EXPECT_EQ(m.bossQueue.Waiting(), 10u);
    EXPECT_EQ(m.DieCount(), deaths);
    // The boss pays 30 plus the multiple, 30 + 1 = 31; the ten monsters killed before it added no
    // steel.
    EXPECT_EQ(DM::steel(), 31);
}

TEST_F(DefenseManagerTest, PoolsStayWholeAcrossStages) {
    EntryStats();
    DefenseManager& m = StartBase();
    m.StartDefense();
    for (int batch = 0; batch < 8; ++batch) {
        Run(1.0);
        KillAllOut();
        Run(1.1);
        // The current stage's pool is left out because its next batch has already begun. Eight
        // batches are two full stages and two batches more, so the run ends in stage 3.
        for (std::size_t k = 0; k < m.monsterList.size(); ++k)
            if (k != static_cast<std::size_t>(DefenseManager::KindOfStage(m.stage)))
                EXPECT_EQ(m.monsterList[k].Waiting(), 10u) << k;
    }
    EXPECT_EQ(m.stage, 3);
    for (const battle::ObjectPool& pool : m.monsterList) EXPECT_TRUE(pool.Account().Balanced());
}

TEST_F(DefenseManagerTest, GameSpeedRunsFromOneToThree) {
    DefenseManager& m = StartBase();
    battle::GameManager& gm = *battle::GameManager::instance();
    m.GameSpeedDown();
    EXPECT_EQ(gm.gameSpeed, 1);
    EXPECT_EQ(m.gameSpeedText->text, "1");
    m.GameSpeedUp();
    m.GameSpeedUp();
    // Time scale and text are spoiled while gameSpeed stays 3. The next press must restore both,
    // so, unlike the boost arrows, this button reapplies its value at the bound.
    world.SetTimeScale(1);
    m.gameSpeedText->text.clear();
    m.GameSpeedUp();
    EXPECT_EQ(gm.gameSpeed, 3);
    EXPECT_EQ(world.clock().timeScale, 3.0f);
    EXPECT_EQ(m.gameSpeedText->text, "3");
}

TEST_F(DefenseManagerTest, RespawnBringsTheSoldierAndItsParkedUnitsBackAfterFifteenSeconds) {
    EntryStats();
    DefenseManager& m = StartBase();
    m.StartDefense();
    engine::Object* drone = world.CreateObject("AirDrone");
    drone->SetTag("Drone");
    engine::Object* turret = world.CreateObject("LaserTurret");
    turret->SetTag("Drone");
    engine::Object* away = world.CreateObject("ParkedBefore");
    away->SetTag("Drone");
    // Inactive before the soldier's death, so it is not queued and must stay off after the
    // respawn; this is why the queue holds two units and not three.
    away->SetActive(false);

    battle::GameManager::instance()->GameOver();  // game mode 1 hands over
    EXPECT_FALSE(m.playerObj->ActiveSelf());
    EXPECT_FALSE(drone->ActiveSelf());
    EXPECT_TRUE(m.respawnText->ActiveSelf());
    EXPECT_EQ(m.respawnQueue.size(), 2u);
    std::vector<std::string> shown;
    for (int s = 0; s < 15; ++s) {
        // Read before each second runs, so the texts go from 15 down to 1.
        shown.push_back(m.respawnCount->text);
        Run(1.0);
    }
    EXPECT_EQ(shown.front(), "15");
    EXPECT_EQ(shown.back(), "1");
    // The laser turret ends on its own timer while parked: it is skipped, the rest come back.
    world.Destroy(turret);
    // The extra tenth carries the clock past the fifteenth second, when the soldier returns.
    Run(0.1);
    EXPECT_FALSE(m.respawnText->ActiveSelf());
    EXPECT_TRUE(m.playerObj->ActiveSelf());
    EXPECT_TRUE(drone->ActiveSelf());
    EXPECT_FALSE(away->ActiveSelf());
    EXPECT_EQ(m.playerObj->transform().Position(), m.playerRespawnPos->transform().Position());
    EXPECT_EQ(drone->transform().Position(), m.playerRespawnPos->transform().Position());
    EXPECT_TRUE(m.respawnQueue.empty());
}

TEST_F(DefenseManagerTest, SetTurretShowsWhatWasBoughtAndHidesNothing) {
    struct Case {
        std::int32_t turrets;
        bool cannon, first, second, shown;
    };
    // With 7 turrets neither model shows: the count is matched against 1 and 2, so a value above
    // them reads as none.
    for (const Case& c : {Case{0, false, false, false, false}, Case{1, false, true, false, false},
                          Case{2, true, true, true, true}, Case{7, false, false, false, false}}) {
        SCOPED_TRACE(c.turrets);
        store->DeleteAll();
        DM::baseTurret(c.turrets);
        DM::baseCannon(c.cannon);
        DefenseManager& m = StartBase();
        m.SetTurret();
        EXPECT_EQ(m.baseTurret[0]->ActiveSelf(), c.first);
        EXPECT_EQ(m.baseTurret[1]->ActiveSelf(), c.second);
        EXPECT_EQ(m.baseCannon->ActiveSelf(), c.shown);
    }
    // A later purchase adds the second turret without touching the first.
    store->DeleteAll();
    DM::baseTurret(1);
    DefenseManager& m = StartBase();
    m.SetTurret();
    DM::baseTurret(2);
    m.SetTurret();
    EXPECT_TRUE(m.baseTurret[0]->ActiveSelf());
    EXPECT_TRUE(m.baseTurret[1]->ActiveSelf());
}

TEST_F(DefenseManagerTest, OwnedBuildingModelsShowAtStartWithinTheirLists) {
    DM::ownBlueRubyTower(true);
    DM::ownMysticLab(true);
    DM::weaponLab(1);
    DM::cosmicStore(2);
    DM::mysticStore(9);  // more than the list holds
    // StartBase is not used because it runs a frame, and the controller's start would then come
    // before the models are assigned. Everything is wired here first and the one frame comes last.
    StartScene("base");
    engine::Object* holder = world.CreateObject("DefenseManager");
    auto* m = holder->AddComponent<DefenseManager>();
    // Labs and stores appear by enabling their renderer, the tower and the station by activating
    // their object, so each model begins switched off in the matching way.
    auto model = [&](const char* name) {
        engine::Object* o = world.CreateObject(name);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->SetEnabled(false);
        return engine::Handle<engine::MeshRenderer>(r);
    };
    engine::Object* tower = world.CreateObject("tower");
    tower->SetActive(false);
    m->blueRubyTowerObj = tower;
    engine::Object* station = world.CreateObject("station");
    station->SetActive(false);
    m->cosmicStationObj = station;
    m->mysticLabObj = model("lab");
    m->weaponLabObj = model("weaponLab");
    for (int i = 0; i < 5; ++i) {
        m->cosmicStoreObj.push_back(model("cosmicStore"));
        m->mysticStoreObj.push_back(model("mysticStore"));
    }
    world.Frame(1.0f / 60);
    EXPECT_TRUE(tower->ActiveSelf());
    EXPECT_FALSE(station->ActiveSelf());
    EXPECT_TRUE(m->mysticLabObj->Enabled());
    EXPECT_TRUE(m->weaponLabObj->Enabled());
    int cosmic = 0, mystic = 0;
    for (int i = 0; i < 5; ++i) {
        cosmic += m->cosmicStoreObj[i]->Enabled();
        mystic += m->mysticStoreObj[i]->Enabled();
    }
    EXPECT_EQ(cosmic, 2);
    EXPECT_EQ(mystic, 5);
}

TEST_F(DefenseManagerTest, DailyCountResetsOnALaterServerDay) {
    DM::defEnterCount(8);
    DefenseManager& m = StartBase();
    state::TimeManager* time = state::TimeManager::EnsureExists(world);
    m.updateTime();  // no server date yet: nothing
    EXPECT_EQ(DM::baseResetDate(), 0);
    time->_currentDate = "2026-12-29";
    m.updateTime();  // the first pass only records the day
    // The day is kept as one integer, year then month then day, so a later day is the larger
    // number. The count stays at 8 because there was no earlier day to compare with.
    EXPECT_EQ(DM::baseResetDate(), 20261229);
    EXPECT_EQ(DM::defEnterCount(), 8);
    m.updateTime();
    EXPECT_EQ(DM::defEnterCount(), 8);
    time->_currentDate = "2026-12-30";
    m.updateTime();
    EXPECT_EQ(DM::defEnterCount(), 0);
    EXPECT_EQ(DM::baseResetDate(), 20261230);
    EXPECT_EQ(m.enterCount->text, "Daily admission 0/8");
}

TEST_F(DefenseManagerTest, ASecondControllerRemovesItselfBeforeMakingPools) {
    DefenseManager& first = StartBase();
    const std::size_t pools = battle::LivePoolAccounts().size();
    engine::Object* other = world.CreateObject("DefenseManager2");
    auto* second = other->AddComponent<DefenseManager>();
    // Given the same templates so that it could make pools; without them an unchanged pool count
    // would prove nothing.
    second->monster = first.monster;
    second->bossObj = first.bossObj;
    world.Frame(1.0f / 60);
    EXPECT_EQ(DefenseManager::instance(), &first);
    EXPECT_EQ(world.FindByName("DefenseManager2"), nullptr);
    EXPECT_EQ(battle::LivePoolAccounts().size(), pools);
}

TEST_F(DefenseManagerTest, BaseHpBarAndText) {
    DefenseManager& m = StartBase();
    // No battle is started, so the maximum is set by hand. The bar shows HP over MaxHP, 50 / 200 =
    // 0.25.
    m.MaxHP = 200;
    m.UpdateBaseHpText(1500);
    EXPECT_EQ(m.baseHpText->text, "1,500");
    m.UpdateBaseHpText(50);
    EXPECT_FLOAT_EQ(m.baseHpSlider->Value(), 0.25f);
    m.UpdateBaseHpText(-4);
    EXPECT_EQ(m.baseHpText->text, "");
    EXPECT_FLOAT_EQ(m.baseHpSlider->Value(), 0);
}

}  // namespace
}  // namespace modes
