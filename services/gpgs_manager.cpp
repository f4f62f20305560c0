/*
 * Relays sign-in, achievement reports and the two screens to the platform's game services. The
 * methods generated from achievements.def each pass an identifier and a marker key to Report(),
 * which sends nothing while signed out. Asking for a screen while signed out only starts a
 * sign-in; the screen does not follow by itself, so it has to be asked for again.
 */
#include "services/gpgs_manager.h"

#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "services/gpgs_ids.h"

namespace services {

engine::SceneInstance<GPGSManager> GPGSManager::instance_;

GPGSManager* GPGSManager::Instance() {
    if (GPGSManager* found = instance_.Get()) return found;
    if (!engine::World::Exists()) return nullptr;
    auto* made = engine::World::Current().CreateObject("GPGSManager")->AddComponent<GPGSManager>();
    instance_.Set(made);
    return made;
}

// The local platform needs no configuration; a device build would configure and activate it here.
void GPGSManager::OnCreate() {}

void GPGSManager::Login() {
    engine::platform::gameServices().SignIn([](bool) {});
}

bool GPGSManager::isAuthenticated() const {
    return engine::platform::gameServices().IsSignedIn();
}

void GPGSManager::ShowAchivementUI() {
    if (!isAuthenticated()) {
        Login();
        return;
    }
    AchievementUIOpening().Raise();
    engine::platform::gameServices().ShowAchievements();
}

void GPGSManager::ShowLeaderBoard() {
    if (!isAuthenticated()) {
        Login();
        return;
    }
    engine::platform::gameServices().ShowLeaderboards();
}

engine::Event<>& GPGSManager::AchievementUIOpening() {
    static engine::Event<> event;
    return event;
}

void GPGSManager::Report(const std::string& achievementId, const char* marker) {
    if (!isAuthenticated()) return;
    // Copied because the answer can come after this call has returned; the callback holds the key
    // alone, not the manager, so it can still write the marker when the manager is gone.
    std::string key = marker;
    engine::platform::gameServices().ReportAchievementProgress(achievementId, 100.0, [key](bool success) {
        if (success) engine::Prefs().SetInt(key, 1);
    });
}

#define QX_ACHIEVEMENT(operation, constant, marker) \
    void GPGSManager::operation() {                 \
        Report(GPGSIds::constant(), marker);        \
    }
#include "services/achievements.def"
#undef QX_ACHIEVEMENT

}  // namespace services
