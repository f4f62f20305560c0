#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/game_services.h"
#include "engine/services/saved_game_file.h"

namespace engine {

enum class GameServicesOperation {
    SignIn,
    OpenSavedGame,
    ReadSavedGame,
    CommitSavedGame,
    ReportAchievement,
    ReportScore
};

struct LocalGameServicesConfig {
    // Where the saved games, achievements and scores are kept between runs (the data directory's cloud/).
    std::filesystem::path stateDirectory;
    bool signInSucceeds = true;
    // The account this machine plays as (setting "gameServices.playerId").
    std::string playerId = "local-player";
};

// The platform as it is on this machine: a local stand-in that keeps its state in files, so a game
// saved in one run loads in the next. Several instances on one directory behave like several devices
// on one account: commits made from the same version conflict, and the next open resolves them.
class LocalGameServices : public GameServices {
  public:
    explicit LocalGameServices(LocalGameServicesConfig config);

    void SignIn(SignInCallback onDone) override;
    bool IsSignedIn() const override { return state_->signedIn; }
    std::string PlayerId() const override { return IsSignedIn() ? config_.playerId : std::string(); }
    void ReportAchievementProgress(const std::string& achievementId, double progress,
                                   ReportCallback onDone) override;
    void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score,
                                ReportCallback onDone) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void OpenSavedGame(const std::string& name, SavedGameCallback onDone) override;
    void ReadSavedGame(const SavedGameMetadata& opened, SavedGameReadCallback onDone) override;
    void CommitSavedGame(const SavedGameMetadata& opened, const SavedGameUpdate& update,
                         std::vector<std::uint8_t> bytes, SavedGameCallback onDone) override;

    void SetSignInSucceeds(bool succeeds) { config_.signInSucceeds = succeeds; }
    void SignOut() { state_->signedIn = false; }
    // Every later call of that operation fails with the status (sign-in and reports just fail).
    void InjectFailure(GameServicesOperation operation, GameServicesStatus status);
    void ClearFailures() { failures_.clear(); }

    int AchievementScreensShown() const { return achievementScreens_; }
    int LeaderboardScreensShown() const { return leaderboardScreens_; }
    std::optional<double> AchievementProgress(const std::string& achievementId) const;
    std::optional<std::int64_t> LeaderboardScore(const std::string& leaderboardId) const;

  private:
    struct State {
        bool signedIn = false;
    };
    struct Loaded {
        GameServicesStatus status = GameServicesStatus::Success;
        std::optional<SavedGameVersion> version;
    };

    std::optional<GameServicesStatus> InjectedFailure(GameServicesOperation operation) const;
    std::filesystem::path SavedGamePath(const std::string& name) const;
    Loaded LoadCurrent(const std::string& name) const;
    Loaded ResolveConflicts(const std::string& name);
    // Renames a saved-game file that cannot be read so it is kept but no longer in the way.
    bool MoveAside(const std::filesystem::path& path) const;
    GameServicesStatus CheckSavedGameCall(GameServicesOperation operation,
                                          const SavedGameMetadata* opened) const;
    void LoadRecords();
    bool SaveRecords() const;

    LocalGameServicesConfig config_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::map<GameServicesOperation, GameServicesStatus> failures_;
    std::map<std::string, double> achievements_;
    std::map<std::string, std::int64_t> scores_;
    int achievementScreens_ = 0;
    int leaderboardScreens_ = 0;
};

}  // namespace engine
