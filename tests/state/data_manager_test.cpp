/*
 * Checks the player's stored properties through DataManager's static accessors, along with the
 * corrections made at scene start and the achievement reports and anti-macro counts that some
 * setters cause. FreshStore supplies an empty in-memory store, and the fixture adds a fake game
 * service, a device set to English and a world to put objects in. Tests prepare state through the
 * accessors, through store for plain entries, or through SecurityPlayerPrefs for encrypted ones. A
 * test that skips StartScene works on the values without the scene-start steps.
 */
#include "state/data_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/in_game_ui_manager.h"
#include "battle/prevent_macro.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "engine/random.h"
#include "services/gpgs_ids.h"
#include "tests/state/fake_game_services.h"
#include "tests/state/prefs_fixture.h"

namespace state {
namespace {

using ::testing::ElementsAre;
using DM = DataManager;

class DataManagerTest : public testing::FreshStore {
  protected:
    // The raw pointer to the fake is taken before ownership passes to the platform. It stays valid
    // until the destructor puts the previous services back.
    DataManagerTest() {
        auto fake = std::make_unique<testing::FakeGameServices>();
        platform = fake.get();
        // Install accepts both services and devices, so the explicit base type settles which of
        // the two is replaced.
        previousServices_ = engine::platform::Install(std::unique_ptr<engine::GameServices>(std::move(fake)));
        previousDevice_ = engine::platform::Install(std::unique_ptr<engine::Device>(
            std::make_unique<engine::LocalDevice>(engine::LocalDeviceConfig::ForLanguage("English"))));
    }
    // This body runs before the members and the base class are destroyed, so the world goes away
    // with the previous platform already back but with the test's preference store still
    // installed.
    ~DataManagerTest() override {
        engine::platform::Install(std::move(previousServices_));
        engine::platform::Install(std::move(previousDevice_));
    }

    // A scene's DataManager runs the scene-start steps when it is created.
    void StartScene() { world.CreateObject("DataManager")->AddComponent<DM>(); }
    void SetLanguage(const std::string& name) {
        // The cast holds because the constructor installed a LocalDevice.
        static_cast<engine::LocalDevice&>(engine::platform::device()).SetLanguage(name);
    }

    // Borrowed; the platform owns the fake.
    testing::FakeGameServices* platform;
    engine::World world;

  private:
    std::unique_ptr<engine::GameServices> previousServices_;
    std::unique_ptr<engine::Device> previousDevice_;
};

TEST_F(DataManagerTest, FreshInstallationReadsTheDefaults) {
    StartScene();
    EXPECT_EQ(DM::crystal(), 1000);
    EXPECT_EQ(DM::hp(), 100);
    EXPECT_EQ(DM::atk(), 20);
    EXPECT_EQ(DM::def(), 5);
    EXPECT_EQ(DM::atkSpeed(), 1.0f);
    EXPECT_EQ(DM::atkRange(), 6.0f);
    EXPECT_EQ(DM::walkSpd(), 5.0f);
    EXPECT_EQ(DM::criticalPercent(), 10.0f);
    EXPECT_EQ(DM::criticalDamage(), 200);
    EXPECT_EQ(DM::worldBoss1EnterCount(), 5);
    EXPECT_EQ(DM::worldBoss2EnterCount(), 5);
    // Four multipliers of 1 add up to 4.
    EXPECT_EQ(DM::mysticMultiple() + DM::worldBossMultiple() + DM::worldBoss2Multiple() + DM::defMultiple(),
              4);
    EXPECT_EQ(DM::unknownMaxLevel(), 1);
    EXPECT_EQ(DM::crtUnknownLevel(), 1);
    EXPECT_FALSE(DM::ownArmor());
    EXPECT_EQ(DM::time(), "");
    EXPECT_EQ(DM::missionTime(), "");
    std::string zeros = "0";
    // 200 zeros with 199 commas between them give the 399 characters checked below.
    for (int i = 1; i < 200; ++i) zeros += ",0";
    EXPECT_EQ(DM::questClear(), zeros);
    EXPECT_EQ(DM::questClear().size(), 399u);
}

// Scene start raises what lies below a minimum: 150 becomes 200, 3 becomes 10 and 0 becomes 1. The
// language flag is set again at each start, and Japanese counts as English here, so isEnglish()
// does not mean that the device itself is set to English.
TEST_F(DataManagerTest, SceneStartRaisesTheThreeMinimumsAndSetsTheLanguage) {
    DM::criticalDamage(150);
    DM::criticalPercent(3);
    DM::unknownMaxLevel(0);
    SetLanguage("Korean");
    StartScene();
    EXPECT_EQ(DM::criticalDamage(), 200);
    EXPECT_EQ(DM::criticalPercent(), 10.0f);
    EXPECT_EQ(DM::unknownMaxLevel(), 1);
    EXPECT_FALSE(DM::isEnglish());
    // 250 lies above the minimum, so the next start must leave it alone. This tells raising a
    // value from resetting it.
    DM::criticalDamage(250);
    SetLanguage("Japanese");
    StartScene();
    EXPECT_EQ(DM::criticalDamage(), 250);
    EXPECT_TRUE(DM::isEnglish());
}

// Texts of 199 and 399 characters are kept whatever they contain, even a run of x; the other
// lengths here are replaced by a text of 399. Length means characters, not bytes, which the last
// two cases separate with a character that takes three bytes.
TEST_F(DataManagerTest, MissionClaimTextIsRepairedByItsLengthOnly) {
    struct Case {
        std::string stored;
        bool kept;
    };
    // 100 ones and 99 commas make 199 characters.
    std::string hundred = "1";
    for (int i = 1; i < 100; ++i) hundred += ",1";
    const Case cases[] = {{hundred, true},
                          {std::string(399, 'x'), true},
                          {std::string(201, '0'), false},
                          {"", false},
                          {std::string(198, '0') + "\xea\xb0\x80", true},    // 199 characters in 201 bytes
                          {std::string(196, '0') + "\xea\xb0\x80", false}};  // 199 bytes, 197 characters
    for (const auto& c : cases) {
        DM::questClear(c.stored);
        DM::InitializeQuestArray();
        EXPECT_EQ(DM::questClear() == c.stored, c.kept) << c.stored.size();
        if (!c.kept) EXPECT_EQ(DM::questClear().size(), 399u);
    }
}

// A stored 2 reads as false in both stores, so a bool is not simply "nonzero". Boss1 is a plain
// entry and is written to the store directly, while OwnArmor is encrypted and has to go through
// SecurityPlayerPrefs.
TEST_F(DataManagerTest, BoolsAreTrueOnlyWhenStoredAsExactlyOne) {
    store->SetInt("Boss1", 2);
    EXPECT_FALSE(DM::boss1());
    store->SetInt("Boss1", 1);
    EXPECT_TRUE(DM::boss1());
    SecurityPlayerPrefs::SetInt("OwnArmor", 2);
    EXPECT_FALSE(DM::ownArmor());
    DM::ownArmor(true);
    EXPECT_TRUE(DM::ownArmor());
}

TEST_F(DataManagerTest, WideValuesReadTheDefaultThroughANarrowProperty) {
    // 2147483648 is one more than an int32 can hold. The read must fall back to 200 instead of
    // wrapping to a negative number.
    SecurityPlayerPrefs::SetLong("CriticalDamage", std::int64_t{1} << 31);
    EXPECT_EQ(DM::criticalDamage(), 200);
}

TEST_F(DataManagerTest, DoublesKeepFifteenSignificantDigits) {
    DM::crystal(1e15);
    DM::crystal(DM::crystal() + 0.01);
    EXPECT_EQ(DM::crystal(), 1e15);
}

// One write reports at most one achievement, the lowest one reached whose marker is missing. 20
// billion with no markers therefore reports the first tier, and reports the second once "Million"
// is set. The first tier begins at exactly 100,000,000.
TEST_F(DataManagerTest, LifetimeCrystalsReportTheFirstMissingAchievement) {
    using services::GPGSIds;
    struct Case {
        double written;
        std::vector<const char*> markers;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {99'999'999, {}, {}},
        {100'000'000, {}, {GPGSIds::achievement_1_million()}},
        {20'000'000'000, {}, {GPGSIds::achievement_1_million()}},
        {20'000'000'000, {"Million"}, {GPGSIds::achievement_10_billion()}},
        {2e12, {"Million", "Billion"}, {GPGSIds::achievement_1_trillion()}},
        {2e12, {"Million", "Billion", "Trillion"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // The cases share one store and one fake, so markers and reports of the previous case are
        // cleared first.
        store->DeleteAll();
        for (auto* m : c.markers) store->SetInt(m, 1);
        platform->achievements.clear();
        DM::earnCrystal(c.written);
        EXPECT_EQ(platform->achievements, c.reported);
    }
}

// A marker such as Kill100 is written when the platform confirms the report, not when the report
// is sent. Until then each further write of the counter sends the same tier again, so a failed
// report is not lost.
TEST_F(DataManagerTest, CounterTiersReportTheLowestMissingOneAndMarkOnlyOnConfirmation) {
    using services::GPGSIds;
    DM::killMonster(99);
    EXPECT_TRUE(platform->achievements.empty());
    // 1000 also reaches the next tier, but the lowest unmarked one goes first.
    DM::killMonster(1000);
    EXPECT_THAT(platform->achievements, ElementsAre(GPGSIds::achievement_kill_100()));
    platform->Confirm(false);
    EXPECT_FALSE(store->HasKey("Kill100"));
    DM::killMonster(1001);  // unconfirmed, so reported again
    // Answers just the report made for 1001, since the earlier one was used up by the failed
    // confirmation.
    platform->Confirm(true);
    EXPECT_TRUE(store->HasKey("Kill100"));
    platform->achievements.clear();
    // With Kill100 marked, the same counter moves on to the next tier.
    DM::killMonster(1002);
    EXPECT_THAT(platform->achievements, ElementsAre(GPGSIds::achievement_kill_1000()));

    platform->achievements.clear();
    DM::injury(19);
    EXPECT_TRUE(platform->achievements.empty());
    DM::injury(20);
    // Nothing has answered the report for 20, so 21 repeats it.
    DM::injury(21);
    EXPECT_THAT(platform->achievements, ElementsAre(GPGSIds::achievement_it_hurts_so_much(),
                                                    GPGSIds::achievement_it_hurts_so_much()));

    platform->signedIn = false;  // signed out: nothing at all
    platform->achievements.clear();
    DM::killBoss(10);
    EXPECT_TRUE(platform->achievements.empty());
}

TEST_F(DataManagerTest, BossKillsCountTowardsThePromptOnlyInBattle) {
    // A fixed seed makes the randomly drawn interval the same on each run.
    engine::Rng().Seed(3);
    auto* macro = world.CreateObject("PreventMacro")->AddComponent<battle::PreventMacro>();
    auto* hudObject = world.CreateObject("HUD");
    auto* hud = hudObject->AddComponent<battle::InGameUIManager>();
    auto* prompt = world.CreateObject("MacroPreventUI");
    // The prompt starts hidden, so finding it active later proves that the count opened it.
    prompt->SetActive(false);
    hud->MacroPreventUI = prompt;
    world.Frame(1.0f / 60);
    ASSERT_GE(macro->macroInterval, 20);
    ASSERT_LT(macro->macroInterval, 35);

    store->SetInt("IsInGame", 0);
    DM::killBoss(5);
    EXPECT_EQ(macro->macroCount, 0);
    store->SetInt("IsInGame", 1);
    DM::killBoss(1);  // counted whatever the value written
    EXPECT_EQ(macro->macroCount, 1);
    const int interval = macro->macroInterval;
    // The count is already 1, and the loop brings it to one short of the interval. With an
    // interval of 20 it makes 18 calls, reaching 19, and the kill after it is the 20th, which
    // shows the prompt and resets the count.
    for (int i = 1; i < interval - 1; ++i) DM::killBoss(i);
    EXPECT_FALSE(prompt->ActiveSelf());
    DM::killBoss(99);
    EXPECT_TRUE(prompt->ActiveSelf());
    EXPECT_EQ(macro->macroCount, 0);
}

TEST_F(DataManagerTest, SettersWithoutTheirNeighboursStillWrite) {
    // No lobby, no HUD, no anti-macro counter in this scene.
    store->SetInt("IsInGame", 1);
    DM::hpCost(153);
    // IsInGame is 1, so this kill would be counted, but there is no counter to find. The write
    // must still go through.
    DM::killBoss(3);
    EXPECT_EQ(DM::hpCost(), 153);
    EXPECT_EQ(DM::killBoss(), 3);
}

}  // namespace
}  // namespace state
