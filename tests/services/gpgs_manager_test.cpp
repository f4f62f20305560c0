#include "services/gpgs_manager.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/settings/settings.h"
#include "services/gpgs_ids.h"
#include "state/data_manager.h"
#include "tests/state/cloud_fixture.h"

namespace services {
namespace {

using engine::GameServicesOperation;
using engine::GameServicesStatus;
using state::DataManager;

// Adds nothing to the cloud fixture; it gives these tests a suite name of their own.
class GameServicesTest : public state::testing::CloudFixture {};

TEST_F(GameServicesTest, AnAchievementIsReportedCompleteAndMarkedOnlyWhenConfirmed) {
    GPGSManager* gpgs = GPGSManager::Instance();
    gpgs->CompleteStage5();  // signed out: nothing at all
    Frames(2);
    EXPECT_FALSE(platform->AchievementProgress(GPGSIds::achievement_stage5_boss()));
    EXPECT_FALSE(engine::Prefs().HasKey("Stage5"));

    SignIn();
    // The report is made and fails, so no marker may remain. With a marker the retry below would
    // have nothing left to do.
    platform->InjectFailure(GameServicesOperation::ReportAchievement, GameServicesStatus::NetworkError);
    gpgs->CompleteStage5();
    Frames(2);
    EXPECT_FALSE(engine::Prefs().HasKey("Stage5"));

    platform->ClearFailures();
    gpgs->CompleteStage5();
    EXPECT_FALSE(engine::Prefs().HasKey("Stage5"));  // not before the platform answers
    Frames(2);
    EXPECT_EQ(platform->AchievementProgress(GPGSIds::achievement_stage5_boss()), 100.0);
    EXPECT_EQ(engine::Prefs().GetInt("Stage5", 0), 1);
}

TEST_F(GameServicesTest, CounterAchievementsAreReportedOnceTheirMarkerIsSet) {
    SignIn();
    // Writing the counter is enough to trigger the report; no manager method is called. 150 is
    // past the tier of 100 and short of the one of 1000.
    DataManager::killMonster(150);
    Frames(2);
    EXPECT_EQ(platform->AchievementProgress(GPGSIds::achievement_kill_100()), 100.0);
    EXPECT_TRUE(engine::Prefs().HasKey("Kill100"));
    // With the marker set, further writes report nothing more for that tier.
    platform->InjectFailure(GameServicesOperation::ReportAchievement, GameServicesStatus::NetworkError);
    DataManager::killMonster(160);
    Frames(2);
    EXPECT_FALSE(platform->AchievementProgress(GPGSIds::achievement_kill_1000()));
}

// The identifiers are read from the settings once and read again when other settings are
// installed.
TEST_F(GameServicesTest, IdentifiersFollowTheInstalledSettings) {
    // With no setting installed, an identifier falls back to its own name.
    EXPECT_EQ(GPGSIds::achievement_kill_100(), "achievement_kill_100");
    engine::InstallSettings(engine::Settings::FromText(
        R"({"gpgs.achievement_kill_100": "CgkIkill100", "gpgs.leaderboard_kill_count": "CgkIkills"})", "test"));
    EXPECT_EQ(GPGSIds::achievement_kill_100(), "CgkIkill100");
    EXPECT_EQ(GPGSIds::leaderboard_kill_count(), "CgkIkills");
    SignIn();
    // Goes through the whole path again, to show that the report itself uses the installed
    // identifier and not one remembered from before.
    DataManager::killMonster(150);
    Frames(2);
    EXPECT_EQ(platform->AchievementProgress("CgkIkill100"), 100.0);
    // Empty settings bring the fallback names back, so the custom identifiers do not stay behind
    // after the test.
    engine::InstallSettings(engine::Settings());
    EXPECT_EQ(GPGSIds::achievement_kill_100(), "achievement_kill_100");
    EXPECT_EQ(GPGSIds::leaderboard_kill_count(), "leaderboard_kill_count");
}

TEST_F(GameServicesTest, TheAchievementScreenSendsTheFiveScoresFirst) {
    // Five different values, so that a score sent to the wrong leaderboard shows up.
    DataManager::maxDefenseLevel(12);
    DataManager::earnCosmic(3456);
    DataManager::killMonster(78);
    DataManager::killBoss(9);
    DataManager::unknownMaxLevel(6);
    GPGSManager* gpgs = GPGSManager::Instance();

    gpgs->ShowAchivementUI();  // signed out: sign-in only
    EXPECT_EQ(platform->AchievementScreensShown(), 0);
    Frames(1);
    ASSERT_TRUE(platform->IsSignedIn());
    // Signing in does not resume the first request: no score has been sent, and the player has to
    // ask again.
    EXPECT_FALSE(platform->LeaderboardScore(GPGSIds::leaderboard_kill_count()));

    gpgs->ShowAchivementUI();
    EXPECT_EQ(platform->AchievementScreensShown(), 1);
    EXPECT_EQ(platform->LeaderboardScore(GPGSIds::leaderboard_defense_top_stage()), 12);
    EXPECT_EQ(platform->LeaderboardScore(GPGSIds::leaderboard_earned_cosmic_matter()), 3456);
    EXPECT_EQ(platform->LeaderboardScore(GPGSIds::leaderboard_kill_count()), 78);
    EXPECT_EQ(platform->LeaderboardScore(GPGSIds::leaderboard_boss_kill_count()), 9);
    // One less than the stored level: 6 is sent as 5.
    EXPECT_EQ(platform->LeaderboardScore(GPGSIds::leaderboard_mystic_planet_stage()), 5);

    gpgs->ShowLeaderBoard();
    EXPECT_EQ(platform->LeaderboardScreensShown(), 1);
    platform->SignOut();
    // Signed out, the request must not open a second screen, so the count stays at 1.
    gpgs->ShowLeaderBoard();
    EXPECT_EQ(platform->LeaderboardScreensShown(), 1);
}

}  // namespace
}  // namespace services
