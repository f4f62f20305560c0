/*
 * Exercises the file-backed game services through their callbacks. Answers wait in the main thread
 * queue until it is drained, so the helpers Open, Read, Commit and SignIn each make one call,
 * drain the queue and return the answer as a plain value. A saved game is opened first, and the
 * metadata from that open is passed to the read or commit that follows. Several service objects on
 * one folder play the part of several devices or later runs, since the folder is all they share.
 */
#include "engine/services/local_game_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/atomic_file.h"
#include "engine/main_thread.h"
#include "tests/engine/temp_dir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Runs one call the way a frame loop would: nothing comes back inside the call, all of it after
// the next drain.
struct Opened {
    GameServicesStatus status;
    SavedGameMetadata metadata;
};

Opened Open(GameServices& services, const std::string& name) {
    std::optional<Opened> result;
    // The callback writes to a local variable, so the queue has to be drained before this function
    // returns.
    services.OpenSavedGame(name, [&](GameServicesStatus s, const SavedGameMetadata& m) {
        result = Opened{s, m};
    });
    EXPECT_FALSE(result.has_value());
    DrainMainThreadQueue();
    EXPECT_TRUE(result.has_value());
    return result.value_or(Opened{GameServicesStatus::InternalError, {}});
}

std::pair<GameServicesStatus, std::optional<Bytes>> Read(GameServices& services, const SavedGameMetadata& m) {
    // The outer optional tells whether the callback ran, the inner one whether the saved game
    // holds any bytes. A saved game that was never written is a success with an empty inner value.
    std::optional<std::pair<GameServicesStatus, std::optional<Bytes>>> result;
    services.ReadSavedGame(
        m, [&](GameServicesStatus s, const std::optional<Bytes>& b) { result.emplace(s, b); });
    DrainMainThreadQueue();
    EXPECT_TRUE(result.has_value());
    return result.value_or(std::pair{GameServicesStatus::InternalError, std::nullopt});
}

Opened Commit(GameServices& services, const SavedGameMetadata& m, std::string_view text,
              SavedGameUpdate update = {}) {
    std::optional<Opened> result;
    services.CommitSavedGame(m, update, ToBytes(text), [&](GameServicesStatus s, const SavedGameMetadata& c) {
        result = Opened{s, c};
    });
    DrainMainThreadQueue();
    EXPECT_TRUE(result.has_value());
    return result.value_or(Opened{GameServicesStatus::InternalError, {}});
}

// The services must be signed out on entry, because the check before the drain expects that the
// call alone has not signed in yet.
bool SignIn(GameServices& services) {
    std::optional<bool> result;
    services.SignIn([&](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(services.IsSignedIn());
    DrainMainThreadQueue();
    return result.value_or(false);
}

class LocalGameServicesTest : public ::testing::Test {
  protected:
    // The queue is shared by the whole process, so anything an earlier test left in it is run now
    // and not inside this test's first drain.
    void SetUp() override { DrainMainThreadQueue(); }
    std::unique_ptr<LocalGameServices> SignedIn() {
        // The second setting decides whether sign-in is granted; the failure test passes false to
        // have it refused.
        auto services = std::make_unique<LocalGameServices>(LocalGameServicesConfig{cloud_, true});
        EXPECT_TRUE(SignIn(*services));
        return services;
    }

    engine::testing_support::TempDir dir_;
    // Initialised from dir_, so it has to be declared after it. The fixture does not create this
    // folder.
    std::filesystem::path cloud_ = dir_.Path() / "cloud";
};

TEST_F(LocalGameServicesTest, SavedGameOutlivesTheInstanceThatWroteIt) {
    {
        // This instance is gone at the end of the block, so whatever the next one reads must have
        // come from the disk.
        auto services = SignedIn();
        Opened opened = Open(*services, "game_save_data");
        ASSERT_EQ(opened.status, GameServicesStatus::Success);
        EXPECT_TRUE(opened.metadata.isOpen);
        auto [status, nothing] = Read(*services, opened.metadata);
        EXPECT_EQ(status, GameServicesStatus::Success);
        EXPECT_FALSE(nothing.has_value()) << "a saved game never written has no bytes at all";

        Opened committed = Commit(*services, opened.metadata, "{\n  \"version\": 363\n}");
        EXPECT_EQ(committed.status, GameServicesStatus::Success);
        EXPECT_FALSE(committed.metadata.isOpen);
        // A commit closes the saved game; committing again needs a new open.
        EXPECT_EQ(Commit(*services, committed.metadata, "again").status, GameServicesStatus::BadInput);
    }
    auto next = SignedIn();
    Opened opened = Open(*next, "game_save_data");
    ASSERT_EQ(opened.status, GameServicesStatus::Success);
    auto [status, bytes] = Read(*next, opened.metadata);
    EXPECT_EQ(status, GameServicesStatus::Success);
    EXPECT_EQ(bytes, ToBytes("{\n  \"version\": 363\n}"));

    // An empty update leaves description and played time as they were.
    Opened described = Commit(*next, opened.metadata, "x", {"first", 90s});
    // The commit above closed the saved game, so a fresh open is needed before the next one.
    Opened reopened = Open(*next, "game_save_data");
    Commit(*next, reopened.metadata, "y");
    Opened last = Open(*next, "game_save_data");
    EXPECT_EQ(described.status, GameServicesStatus::Success);
    EXPECT_EQ(last.metadata.description, "first");
    EXPECT_EQ(last.metadata.playedTime, 90s);
    EXPECT_EQ(Read(*next, last.metadata).second, ToBytes("y"));
}

TEST_F(LocalGameServicesTest, ConflictingCommitsKeepTheLongestPlayedTime) {
    struct Case {
        const char* what;
        std::chrono::milliseconds firstPlayed, secondPlayed;
        const char* kept;
    };
    // The version with the longer played time wins whichever was committed first, and on a tie the
    // first commit stays.
    const Case cases[] = {
        {"second played longer", 5min, 10min, "second"},
        {"first played longer", 10min, 5min, "first"},
        {"a tie keeps the version already in place", 5min, 5min, "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so no version or conflict file from the case before can
        // affect it.
        engine::testing_support::TempDir dir;
        auto cloud = dir.Path() / "cloud";
        // Two devices open the same version, then both commit.
        LocalGameServices phone({cloud, true}), tablet({cloud, true});
        SignIn(phone);
        SignIn(tablet);
        Opened onPhone = Open(phone, "game_save_data");
        // The tablet must open before the phone commits. Its commit then builds on a version that
        // has been replaced, which is what makes the two conflict.
        Opened onTablet = Open(tablet, "game_save_data");
        EXPECT_EQ(Commit(phone, onPhone.metadata, "first", {std::nullopt, c.firstPlayed}).status,
                  GameServicesStatus::Success);
        // The later commit reports success as well, even in the cases where its version loses; the
        // device is not told of the conflict here.
        EXPECT_EQ(Commit(tablet, onTablet.metadata, "second", {std::nullopt, c.secondPlayed}).status,
                  GameServicesStatus::Success);

        LocalGameServices later({cloud, true});
        SignIn(later);
        Opened resolved = Open(later, "game_save_data");
        ASSERT_EQ(resolved.status, GameServicesStatus::Success);
        EXPECT_EQ(Read(later, resolved.metadata).second, ToBytes(c.kept));
        // The larger time belongs to the kept version in each case, so this shows that the
        // metadata was resolved along with the bytes.
        EXPECT_EQ(resolved.metadata.playedTime, std::max(c.firstPlayed, c.secondPlayed));

        // Resolved for good: the losing version is gone and a commit from this open is not a conflict.
        Commit(later, resolved.metadata, "third");
        // Counts every file whose name starts with the saved game's name, so a leftover such as
        // game_save_data.conflict-1.save would make it 2.
        int files = 0;
        for (auto& entry : std::filesystem::directory_iterator(cloud))
            files += entry.path().filename().string().starts_with("game_save_data") ? 1 : 0;
        EXPECT_EQ(files, 1);
        EXPECT_EQ(Read(later, Open(later, "game_save_data").metadata).second, ToBytes("third"));
    }
}

TEST_F(LocalGameServicesTest, InjectedFailuresReachTheCallbacks) {
    auto services = SignedIn();
    // Opened once and used in each round: a read or commit that fails through injection does not
    // use up the open.
    Opened good = Open(*services, "game_save_data");
    const GameServicesStatus statuses[] = {GameServicesStatus::TimedOut, GameServicesStatus::NetworkError,
                                           GameServicesStatus::InternalError};
    for (GameServicesStatus status : statuses) {
        SCOPED_TRACE(std::string(GameServicesStatusName(status)));
        services->InjectFailure(GameServicesOperation::OpenSavedGame, status);
        EXPECT_EQ(Open(*services, "game_save_data").status, status);
        // Each failure is cleared before the next is set, so the status seen belongs to the
        // operation being tested.
        services->ClearFailures();
        services->InjectFailure(GameServicesOperation::ReadSavedGame, status);
        EXPECT_EQ(Read(*services, good.metadata).first, status);
        services->ClearFailures();
        services->InjectFailure(GameServicesOperation::CommitSavedGame, status);
        EXPECT_EQ(Commit(*services, good.metadata, "lost").status, status);
        services->ClearFailures();
    }
    EXPECT_FALSE(Read(*services, Open(*services, "game_save_data").metadata).second.has_value())
        << "a failed commit wrote nothing";

    services->InjectFailure(GameServicesOperation::SignIn, GameServicesStatus::NetworkError);
    // The SignIn helper expects to start signed out, so this has to come before it.
    services->SignOut();
    EXPECT_FALSE(SignIn(*services));
    EXPECT_FALSE(services->IsSignedIn());
    EXPECT_EQ(Open(*services, "game_save_data").status, GameServicesStatus::NotSignedIn);
    // Metadata from an earlier successful open does not help once the player is signed out.
    EXPECT_EQ(Read(*services, good.metadata).first, GameServicesStatus::NotSignedIn);

    LocalGameServices refusing({cloud_, false});
    EXPECT_FALSE(SignIn(refusing));
}

TEST_F(LocalGameServicesTest, NamesThatAreNotPlainFileNamesAreRefused) {
    auto services = SignedIn();
    // The name with a nul is built with an explicit length, since a plain literal would end at the
    // nul and leave the valid name "nul". The run of 101 letters is one over the limit, and 100 is
    // accepted at the end of the test.
    const std::string names[] = {
        "", "../escape", "a/b", "with space", "dot.save", std::string("nul\0x", 5), std::string(101, 'a')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Open(*services, name).status, GameServicesStatus::BadInput);
        // Built by hand and marked open without any open having succeeded, so commit cannot rely
        // on the flag and has to refuse by itself.
        SavedGameMetadata forged{name, "", 0ms, true, 0};
        EXPECT_EQ(Commit(*services, forged, "x").status, GameServicesStatus::BadInput);
    }
    // From the cloud folder, "../escape" would put its file one level up, in the test's own
    // folder.
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "escape.save"));
    EXPECT_EQ(Open(*services, std::string(100, 'a')).status, GameServicesStatus::Success);
}

TEST_F(LocalGameServicesTest, DamagedSavedGameIsKeptAsideAndTheNextSaveGoesAhead) {
    auto services = SignedIn();
    Commit(*services, Open(*services, "game_save_data").metadata, "good");
    auto path = cloud_ / "game_save_data.save";
    auto text = ReadWholeFile(path).value();
    // Cutting two bytes off the end leaves a file that still starts like a good one, as after a
    // write that broke off.
    const std::string damaged = text.substr(0, text.size() - 2);
    // The temporary stream is flushed and closed at the end of this statement, so the open below
    // sees the shortened file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
    // A conflict file that cannot be read is set aside the same way.
    std::ofstream(cloud_ / "game_save_data.conflict-1.save", std::ios::binary) << "not a version";

    Opened opened = Open(*services, "game_save_data");
    ASSERT_EQ(opened.status, GameServicesStatus::Success);
    EXPECT_FALSE(Read(*services, opened.metadata).second.has_value()) << "nothing readable is left to load";
    // The damaged bytes are moved aside unchanged and not deleted, so they can still be examined
    // or recovered.
    EXPECT_EQ(ReadWholeFile(cloud_ / "game_save_data.save.damaged-1").value(), damaged);
    EXPECT_TRUE(std::filesystem::exists(cloud_ / "game_save_data.conflict-1.save.damaged-1"));

    // Uses the metadata of the open that found the damage: that open is a normal one, and the
    // player can save at once.
    EXPECT_EQ(Commit(*services, opened.metadata, "fresh").status, GameServicesStatus::Success);
    EXPECT_EQ(Read(*services, Open(*services, "game_save_data").metadata).second, ToBytes("fresh"));
}

TEST_F(LocalGameServicesTest, UnreadableFilesAreFailuresNotCrashes) {
    std::filesystem::create_directories(cloud_ / "records.txt");  // a folder where a file belongs
    std::filesystem::create_directories(cloud_ / "game_save_data.save");
    // A path that exists but cannot be read as a file gives an empty result, the same way a caller
    // learns of other read failures.
    EXPECT_FALSE(ReadWholeFile(cloud_ / "records.txt").has_value());
    auto services = SignedIn();  // starts with no records instead of aborting
    EXPECT_FALSE(services->AchievementProgress("achievement_kill_100").has_value());
    EXPECT_EQ(Open(*services, "game_save_data").status, GameServicesStatus::Success);
}

TEST_F(LocalGameServicesTest, AchievementsAndScoresNeedSignInAndPersist) {
    std::vector<bool> results;
    // Appends in the order the callbacks arrive, so the list below also checks that answers keep
    // the order of the calls.
    auto record = [&](bool ok) { results.push_back(ok); };
    {
        LocalGameServices services({cloud_, true});
        services.ReportAchievementProgress("achievement_kill_100", 100.0, record);
        services.ShowAchievements();
        DrainMainThreadQueue();
        // One entry for two calls: the report is answered with false, while showing the screen has
        // no callback.
        EXPECT_EQ(results, std::vector<bool>{false});
        results.clear();
        SignIn(services);
        services.ReportAchievementProgress("achievement_kill_100", 100.0, record);
        // Reported as a success although it changes nothing; the stored progress stays at 100, as
        // the check with the second instance shows.
        services.ReportAchievementProgress("achievement_kill_100", 40.0, record);  // never goes back
        services.ReportAchievementProgress("bad id", 100.0, record);
        services.ReportAchievementProgress("achievement_nan", std::nan(""), record);
        // Far beyond 32 bits, so the score has to keep its full width both in memory and in the
        // file.
        services.ReportLeaderboardScore("leaderboard_kill_count", 9'000'000'000'000LL, record);
        services.ReportLeaderboardScore("leaderboard_kill_count", 5, record);  // the best one stays
        // The two score reports above are still waiting for the drain yet come back true, so an
        // injected failure affects only the calls made after it.
        services.InjectFailure(GameServicesOperation::ReportScore, GameServicesStatus::TimedOut);
        services.ReportLeaderboardScore("leaderboard_boss_kill_count", 1, record);
        services.ShowAchievements();
        services.ShowLeaderboards();
        EXPECT_TRUE(results.empty());
        DrainMainThreadQueue();
        // In call order: progress of 100 and 40 accepted, the bad id and the NaN refused, both
        // kill count scores accepted, and the boss score failed by injection.
        EXPECT_EQ(results, (std::vector<bool>{true, true, false, false, true, true, false}));
        // Shown twice but counted once, because the first call came before sign-in.
        EXPECT_EQ(services.AchievementScreensShown(), 1);
        EXPECT_EQ(services.LeaderboardScreensShown(), 1);
    }
    LocalGameServices next({cloud_, true});
    // This instance never signs in; stored records can be read without it.
    EXPECT_EQ(next.AchievementProgress("achievement_kill_100"), 100.0);
    EXPECT_EQ(next.LeaderboardScore("leaderboard_kill_count"), 9'000'000'000'000LL);
    // Reports that failed or were refused leave no record behind, not even a zero.
    EXPECT_FALSE(next.LeaderboardScore("leaderboard_boss_kill_count").has_value());
    EXPECT_FALSE(next.AchievementProgress("achievement_nan").has_value());
}

}  // namespace
}  // namespace engine
