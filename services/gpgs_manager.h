#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/scene_instance.h"

namespace services {

// Sign-in, the one-time achievement reports and the platform's two screens. An achievement's
// marker key is written only when the platform confirms it, so an unconfirmed one is reported
// again at its next trigger.
class GPGSManager : public engine::Behaviour {
  public:
    // The live instance, else the scene's, else a new object with one (not kept across loads).
    static GPGSManager* Instance();

    void Login();
    bool isAuthenticated() const;
    // Signed in, raises AchievementUIOpening (the lobby sends its leaderboard scores) and opens
    // the platform's achievement screen.
    void ShowAchivementUI();
    static engine::Event<>& AchievementUIOpening();
    void ShowLeaderBoard();

#define QX_ACHIEVEMENT(operation, constant, marker) void operation();
#include "services/achievements.def"
#undef QX_ACHIEVEMENT

  protected:
    void OnCreate() override;

  private:
    void Report(const std::string& achievementId, const char* marker);
    static engine::SceneInstance<GPGSManager> instance_;
};

}  // namespace services
