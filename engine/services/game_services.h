#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a game-services request ended. The game logs the name of anything but Success.
enum class GameServicesStatus {
    Success,
    NotSignedIn,
    TimedOut,
    NetworkError,
    BadInput,  // a malformed name, an id the service does not know, a saved game that is not open
    InternalError,
};
std::string_view GameServicesStatusName(GameServicesStatus status);

// A saved game as the service describes it. Read and commit take the value that open returned.
struct SavedGameMetadata {
    std::string name;
    std::string description;
    std::chrono::milliseconds playedTime{0};
    bool isOpen = false;
    // The stored version this was opened at; a commit made from an older one becomes a conflict
    // that the next open resolves.
    std::uint64_t revision = 0;
};

// What a commit changes besides the bytes; an empty update keeps the description and played time.
struct SavedGameUpdate {
    std::optional<std::string> description;
    std::optional<std::chrono::milliseconds> playedTime;
};

using SignInCallback = std::function<void(bool signedIn)>;
using ReportCallback = std::function<void(bool success)>;
using SavedGameCallback = std::function<void(GameServicesStatus, const SavedGameMetadata&)>;
// The bytes of the saved game; nothing when it has never been written.
using SavedGameReadCallback =
    std::function<void(GameServicesStatus, const std::optional<std::vector<std::uint8_t>>&)>;

// The game-services platform: sign-in, achievements, leaderboards, their screens and one saved
// game. Called on the main thread; every callback runs on the main thread in a later frame.
class GameServices {
  public:
    virtual ~GameServices() = default;

    virtual void SignIn(SignInCallback onDone) = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in player's id on the platform; empty while nobody is signed in.
    virtual std::string PlayerId() const { return {}; }

    // Progress in percent, 100 for complete.
    virtual void ReportAchievementProgress(const std::string& achievementId, double progress,
                                           ReportCallback onDone) = 0;
    virtual void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score,
                                        ReportCallback onDone) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;

    // Opens (creating it if needed) the saved game of that name; when versions conflict the one
    // with the longest played time is kept.
    virtual void OpenSavedGame(const std::string& name, SavedGameCallback onDone) = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& opened, SavedGameReadCallback onDone) = 0;
    // Replaces the bytes; the saved game is closed afterwards (open it again for another commit).
    virtual void CommitSavedGame(const SavedGameMetadata& opened, const SavedGameUpdate& update,
                                 std::vector<std::uint8_t> bytes, SavedGameCallback onDone) = 0;
};

}  // namespace engine
