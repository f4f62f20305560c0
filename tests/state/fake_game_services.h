/*
 * Plays the platform's game services for tests and records what is reported to them. Achievement
 * reports wait with their callbacks until Confirm answers them, while sign-ins and scores are
 * answered at once. The display and saved-game calls do nothing, and saved-game callbacks are
 * never run.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/game_services.h"

namespace state::testing {

// A platform whose answers the test hands out when it chooses.
class FakeGameServices : public engine::GameServices {
  public:
    bool signedIn = true;
    std::vector<std::string> achievements;  // ids reported, in order
    std::vector<std::pair<std::string, std::int64_t>> scores;
    std::vector<engine::ReportCallback> pendingReports;
    int signIns = 0;

    // Answers every report made so far.
    void Confirm(bool success) {
        // The list is moved out first because a callback may report again, which would grow the
        // vector during the loop. Such new reports wait for the next Confirm.
        auto pending = std::move(pendingReports);
        pendingReports.clear();
        for (auto& cb : pending) cb(success);
    }

    void SignIn(engine::SignInCallback onDone) override {
        signIns++;
        // Answers with signedIn as the test set it; signing in does not change the flag.
        if (onDone) onDone(signedIn);
    }
    bool IsSignedIn() const override { return signedIn; }
    void ReportAchievementProgress(const std::string& id, double, engine::ReportCallback onDone) override {
        achievements.push_back(id);
        pendingReports.push_back(std::move(onDone));
    }
    void ReportLeaderboardScore(const std::string& id, std::int64_t score,
                                engine::ReportCallback onDone) override {
        scores.emplace_back(id, score);
        if (onDone) onDone(true);
    }
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
    void OpenSavedGame(const std::string&, engine::SavedGameCallback) override {}
    void ReadSavedGame(const engine::SavedGameMetadata&, engine::SavedGameReadCallback) override {}
    void CommitSavedGame(const engine::SavedGameMetadata&, const engine::SavedGameUpdate&,
                         std::vector<std::uint8_t>, engine::SavedGameCallback) override {}
};

}  // namespace state::testing
