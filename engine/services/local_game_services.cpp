/*
 * Provides sign-in, achievements, leaderboards and saved games from files in one state directory.
 * Each request does its checks and file work during the call and posts its callback to the main
 * thread. Achievement progress and scores live in two maps, read at construction and written back
 * whole after each accepted report. A saved game is opened first and then read or committed: open
 * merges conflicting versions into one and hands out its revision, and commit compares that
 * revision with the stored one to choose between replacing it and writing a conflict file.
 */
#include "engine/services/local_game_services.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/files/atomic_file.h"
#include "engine/log.h"
#include "engine/main_thread.h"
#include "engine/platform/data_dir.h"

namespace engine {
namespace {

constexpr const char* kRecordsFile = "records.txt";
// The saved game "slot" is kept in "slot.save", and versions in conflict with it in
// "slot.conflict-1.save", "slot.conflict-2.save" and so on. ResolveConflicts finds the number
// between these two parts, so it must change together with CommitSavedGame.
constexpr const char* kSaveExtension = ".save";
constexpr const char* kConflictMark = ".conflict-";

// Ids end up in a line-based file: printable ASCII without blanks.
bool IsValidRecordId(std::string_view id) {
    if (id.empty() || id.size() > 200) return false;
    // Bytes from 0x80 up are refused whether char is signed or not: they are negative in one case
    // and above 0x7f in the other. A blank would split the id into two fields when LoadRecords
    // reads it back.
    return std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// progress survives saving and loading unchanged.
std::string FormatDouble(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    // Trailing characters make this false after value has already been written, so callers use
    // value only on true.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

void PostReport(ReportCallback onDone, bool success) {
    // Calling an empty std::function throws, so without a callback nothing is posted.
    if (onDone) PostToMainThread([onDone = std::move(onDone), success] { onDone(success); });
}

// The metadata is taken by value and moved into the task, because the callback runs after the
// caller's own copy may be gone.
void PostSavedGame(SavedGameCallback onDone, GameServicesStatus status, SavedGameMetadata metadata) {
    if (onDone)
        PostToMainThread([onDone = std::move(onDone), status, metadata = std::move(metadata)] {
            onDone(status, metadata);
        });
}

SavedGameMetadata Describe(const std::string& name, const SavedGameVersion& version, bool isOpen) {
    return {name, version.description, version.playedTime, isOpen, version.revision};
}

}  // namespace

LocalGameServices::LocalGameServices(LocalGameServicesConfig config) : config_(std::move(config)) {
    if (!EnsureDirectory(config_.stateDirectory))
        LogWarning("Game services: no state directory; nothing will be kept");
    LoadRecords();
}

// Looking up a failure leaves it in place, so it is not used up by one call.
std::optional<GameServicesStatus> LocalGameServices::InjectedFailure(GameServicesOperation operation) const {
    auto it = failures_.find(operation);
    if (it == failures_.end()) return std::nullopt;
    return it->second;
}

void LocalGameServices::InjectFailure(GameServicesOperation operation, GameServicesStatus status) {
    failures_[operation] = status;
}

void LocalGameServices::SignIn(SignInCallback onDone) {
    bool succeeds = config_.signInSucceeds && !InjectedFailure(GameServicesOperation::SignIn);
    // The outcome is settled now, but signedIn changes only when the task runs, so a request made
    // right after SignIn can still be refused. The task holds state_ instead of this and does not
    // go through the services object. A failed sign-in leaves an earlier one standing.
    PostToMainThread([state = state_, onDone = std::move(onDone), succeeds] {
        // Set before the callback, so the callback can already make requests that need a signed-in
        // player.
        if (succeeds) state->signedIn = true;
        if (onDone) onDone(succeeds);
    });
}

void LocalGameServices::ReportAchievementProgress(const std::string& achievementId, double progress,
                                                  ReportCallback onDone) {
    if (InjectedFailure(GameServicesOperation::ReportAchievement) || !IsSignedIn() ||
        !IsValidRecordId(achievementId) || std::isnan(progress)) {
        PostReport(std::move(onDone), false);
        return;
    }
    // A new achievement starts at 0 and progress never falls: 40 reported after 70 leaves 70, and
    // 130 is stored as 100. NaN is refused above because neither clamp nor max can order it.
    double& stored = achievements_[achievementId];
    stored = std::max(stored, std::clamp(progress, 0.0, 100.0));
    // The callback's success tells whether the file was written. After a failed write the value
    // stays in memory and goes out with the next save.
    PostReport(std::move(onDone), SaveRecords());
}

void LocalGameServices::ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score,
                                               ReportCallback onDone) {
    if (InjectedFailure(GameServicesOperation::ReportScore) || !IsSignedIn() ||
        !IsValidRecordId(leaderboardId)) {
        PostReport(std::move(onDone), false);
        return;
    }
    // A board keeps each player's best score.
    auto [it, added] = scores_.try_emplace(leaderboardId, score);
    // try_emplace has stored a first score as it is, even a negative one; starting from a default
    // 0 would turn a first score of -5 into 0.
    if (!added) it->second = std::max(it->second, score);
    PostReport(std::move(onDone), SaveRecords());
}

void LocalGameServices::ShowAchievements() {
    if (!IsSignedIn()) {
        LogInfo("Game services: achievements screen refused, not signed in");
        return;
    }
    // Only screens that were not refused are counted.
    ++achievementScreens_;
    LogInfo("Game services: achievements screen");
}

void LocalGameServices::ShowLeaderboards() {
    if (!IsSignedIn()) {
        LogInfo("Game services: leaderboards screen refused, not signed in");
        return;
    }
    ++leaderboardScreens_;
    LogInfo("Game services: leaderboards screen");
}

std::optional<double> LocalGameServices::AchievementProgress(const std::string& achievementId) const {
    auto it = achievements_.find(achievementId);
    // Tells an achievement that was never reported from one reported at 0 percent.
    if (it == achievements_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::int64_t> LocalGameServices::LeaderboardScore(const std::string& leaderboardId) const {
    auto it = scores_.find(leaderboardId);
    if (it == scores_.end()) return std::nullopt;
    return it->second;
}

// Each line holds a kind, an id and a value, such as "score board1 1200". A damaged line is
// counted and skipped so that it does not cost the others, and when an id appears twice the later
// line wins.
void LocalGameServices::LoadRecords() {
    auto text = ReadWholeFile(config_.stateDirectory / kRecordsFile);
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    int damaged = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string kind, id, value, extra;
        fields >> kind >> id >> value;
        double progress = 0;
        std::int64_t score = 0;
        // A fourth word makes the line damaged. So does a missing id, which means a blank line is
        // counted as well.
        if (fields >> extra || !IsValidRecordId(id))
            ++damaged;
        else if (kind == "achievement" && ParseNumber(value, progress) && !std::isnan(progress))
            achievements_[id] = std::clamp(progress, 0.0, 100.0);
        else if (kind == "score" && ParseNumber(value, score))
            scores_[id] = score;
        else
            ++damaged;
    }
    if (damaged > 0)
        LogWarning("Game services: skipped " + std::to_string(damaged) + " damaged line(s) of " +
                   kRecordsFile);
}

// Rewrites the file from the maps alone, so lines that LoadRecords skipped are gone after the next
// save.
bool LocalGameServices::SaveRecords() const {
    std::string text;
    for (const auto& [id, progress] : achievements_)
        text += "achievement " + id + " " + FormatDouble(progress) + "\n";
    for (const auto& [id, score] : scores_) text += "score " + id + " " + std::to_string(score) + "\n";
    return WriteFileAtomically(config_.stateDirectory / kRecordsFile, text);
}

// The name becomes a file name unchanged, so it must have passed IsValidSavedGameName.
std::filesystem::path LocalGameServices::SavedGamePath(const std::string& name) const {
    return config_.stateDirectory / (name + kSaveExtension);
}

LocalGameServices::Loaded LocalGameServices::LoadCurrent(const std::string& name) const {
    auto path = SavedGamePath(name);
    std::error_code error;
    // A game that was never written is no error: the result has no version, which open describes
    // with a default SavedGameVersion and read reports as no bytes.
    if (!std::filesystem::exists(path, error)) return {};
    auto text = ReadWholeFile(path);
    auto version = text ? DecodeSavedGameVersion(*text) : std::nullopt;
    if (!version) {
        // Kept for a person to look at, but out of the way: otherwise no save could ever replace it.
        if (!MoveAside(path)) return {GameServicesStatus::InternalError, std::nullopt};
        return {};
    }
    return {GameServicesStatus::Success, std::move(version)};
}

// Renames to the first free name: "slot.save" becomes "slot.save.damaged-1", the next one
// "slot.save.damaged-2". As the new name no longer ends in ".save", ResolveConflicts passes over
// it.
bool LocalGameServices::MoveAside(const std::filesystem::path& path) const {
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(aside, error)) continue;
        std::filesystem::rename(path, aside, error);
        // A failed rename ends the search, and the callers then report InternalError instead of
        // going on.
        if (error) break;
        LogWarning("Game services: damaged saved game " + path.string() + " kept as " + aside.string() +
                   "; the next save starts a new one");
        return true;
    }
    LogWarning("Game services: damaged saved game " + path.string() + " could not be moved aside");
    return false;
}

LocalGameServices::Loaded LocalGameServices::ResolveConflicts(const std::string& name) {
    Loaded current = LoadCurrent(name);
    if (current.status != GameServicesStatus::Success) return current;

    // Versions committed from an outdated open, in the order they were made.
    std::vector<std::pair<std::uint64_t, std::filesystem::path>> conflicts;
    const std::string prefix = name + kConflictMark;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(config_.stateDirectory, error)) {
        std::string file = entry.path().filename().string();
        if (!file.starts_with(prefix) || !file.ends_with(kSaveExtension)) continue;
        std::string_view number(file);
        // "slot.conflict-12.save" leaves "12"; a file whose middle part is not a plain number is
        // ignored. The subtraction cannot wrap, because the prefix ends in "-", which ".save" does
        // not contain, so the two ends never overlap.
        number = number.substr(prefix.size(),
                               number.size() - prefix.size() - std::string_view(kSaveExtension).size());
        std::uint64_t order = 0;
        if (ParseNumber(number, order)) conflicts.emplace_back(order, entry.path());
    }
    if (conflicts.empty()) return current;
    // Directory order is unspecified, and sorting by number puts 2 before 10. The order matters
    // because the earlier of two equal played times is kept.
    std::sort(conflicts.begin(), conflicts.end());

    // The longest played time wins; on a tie the version already in place stays.
    std::optional<SavedGameVersion> winner = std::move(current.version);
    std::uint64_t latestRevision = winner ? winner->revision : 0;
    for (const auto& [order, path] : conflicts) {
        auto text = ReadWholeFile(path);
        auto version = text ? DecodeSavedGameVersion(*text) : std::nullopt;
        if (!version) {
            if (!MoveAside(path)) return {GameServicesStatus::InternalError, std::nullopt};
            continue;
        }
        latestRevision = std::max(latestRevision, version->revision);
        if (!winner || version->playedTime > winner->playedTime) winner = std::move(version);
    }
    if (!winner) return {};  // every version was damaged and is now set aside
    // One above the highest revision seen, not just the winner's. If the current version has
    // revision 4 and 50 minutes played, and a conflict has revision 3 and 70 minutes, the conflict
    // wins and is stored as 5. A commit from metadata opened at 3 or 4 then counts as outdated.
    winner->revision = latestRevision + 1;
    if (!WriteFileAtomically(SavedGamePath(name), EncodeSavedGameVersion(*winner)))
        return {GameServicesStatus::InternalError, std::nullopt};
    // Removed only after the winner is written, so a failed write leaves them for the next open. A
    // file that cannot be removed does no harm to the choice: its played time is not longer than
    // the winner's.
    for (const auto& [order, path] : conflicts) std::filesystem::remove(path, error);
    LogInfo("Game services: resolved " + std::to_string(conflicts.size()) + " conflicting version(s) of " +
            name + ", kept the longest played time");
    return {GameServicesStatus::Success, std::move(winner)};
}

GameServicesStatus LocalGameServices::CheckSavedGameCall(GameServicesOperation operation,
                                                         const SavedGameMetadata* opened) const {
    // An injected failure takes precedence over the real state. Open passes null, having no
    // metadata yet, and checks the name itself.
    if (auto failure = InjectedFailure(operation)) return *failure;
    if (!IsSignedIn()) return GameServicesStatus::NotSignedIn;
    if (opened != nullptr) {
        if (!IsValidSavedGameName(opened->name) || !opened->isOpen) return GameServicesStatus::BadInput;
    }
    return GameServicesStatus::Success;
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameCallback onDone) {
    SavedGameMetadata metadata;
    // Filled in before the checks, so a failed open still tells the callback which name it was
    // for.
    metadata.name = name;
    GameServicesStatus status = CheckSavedGameCall(GameServicesOperation::OpenSavedGame, nullptr);
    if (status == GameServicesStatus::Success && !IsValidSavedGameName(name)) {
        LogWarning("Game services: refused a saved game name that is not a plain file name");
        status = GameServicesStatus::BadInput;
    }
    if (status == GameServicesStatus::Success) {
        Loaded loaded = ResolveConflicts(name);
        status = loaded.status;
        if (status == GameServicesStatus::Success)
            metadata = Describe(name, loaded.version.value_or(SavedGameVersion{}), true);
    }
    PostSavedGame(std::move(onDone), status, std::move(metadata));
}

void LocalGameServices::ReadSavedGame(const SavedGameMetadata& opened, SavedGameReadCallback onDone) {
    GameServicesStatus status = CheckSavedGameCall(GameServicesOperation::ReadSavedGame, &opened);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (status == GameServicesStatus::Success) {
        // Conflicts are settled only by open. The revision is not compared here, so this reads
        // what is stored now, even if it is newer than what was opened.
        Loaded loaded = LoadCurrent(opened.name);
        status = loaded.status;
        if (loaded.version) bytes = std::move(loaded.version->bytes);
    }
    if (onDone)
        PostToMainThread(
            [onDone = std::move(onDone), status, bytes = std::move(bytes)] { onDone(status, bytes); });
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& opened, const SavedGameUpdate& update,
                                        std::vector<std::uint8_t> bytes, SavedGameCallback onDone) {
    GameServicesStatus status = CheckSavedGameCall(GameServicesOperation::CommitSavedGame, &opened);
    SavedGameVersion version;
    // What the update leaves out comes from the metadata the caller passed, not from the stored
    // version.
    version.description = update.description.value_or(opened.description);
    version.playedTime = update.playedTime.value_or(opened.playedTime);
    version.bytes = std::move(bytes);
    if (status == GameServicesStatus::Success && version.playedTime.count() < 0)
        status = GameServicesStatus::BadInput;

    Loaded current;
    if (status == GameServicesStatus::Success) {
        current = LoadCurrent(opened.name);
        status = current.status;
    }
    if (status != GameServicesStatus::Success) {
        // The metadata goes back as it came, still marked open, so the caller can try again with
        // it.
        PostSavedGame(std::move(onDone), status, opened);
        return;
    }

    std::uint64_t currentRevision = current.version ? current.version->revision : 0;
    std::filesystem::path target = SavedGamePath(opened.name);
    // Opened at 4 with 4 stored, the commit replaces it as 5. A second commit from the same
    // metadata then finds 5 and becomes a conflict.
    if (opened.revision == currentRevision) {
        version.revision = currentRevision + 1;
    } else {
        // Someone else committed since this was opened: keep both and let the next open choose.
        version.revision = opened.revision;
        std::uint64_t order = 1;
        std::error_code error;
        // Takes the first free number, so an earlier conflict that is still unresolved is not
        // overwritten.
        do {
            target = config_.stateDirectory /
                     (opened.name + kConflictMark + std::to_string(order++) + kSaveExtension);
        } while (std::filesystem::exists(target, error));
    }
    if (!WriteFileAtomically(target, EncodeSavedGameVersion(version)))
        status = GameServicesStatus::InternalError;
    // A version written as a conflict reports Success too. The returned metadata is closed, so
    // CheckSavedGameCall answers BadInput to it until the game is opened again.
    PostSavedGame(std::move(onDone), status, Describe(opened.name, version, false));
}

}  // namespace engine
