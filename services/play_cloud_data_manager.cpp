/*
 * Carries cloud saves and loads between the game state's requests and the platform's saved game.
 * The two subscriptions turn a request into SaveToCloud() or LoadFromCloud(), and both then open
 * the same saved game and go on in callbacks: open then commit for a save, open then read for a
 * load. isProcessing and loadedData are shared by both paths, so a callback that ends a path has
 * to clear the latch. Outcomes leave through CloudProgress, VeryHardEntrySaved or the load action.
 */
#include "services/play_cloud_data_manager.h"

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "state/data_json.h"
#include "state/data_manager.h"
#include "state/state_events.h"

namespace services {

using engine::GameServicesStatus;
using engine::SavedGameMetadata;
using state::CloudProgress;
using state::CloudStep;
using state::DataManager;

engine::SceneInstance<PlayCloudDataManager> PlayCloudDataManager::m_instance;

namespace {
// The platform answers in a later frame; the instance may be gone by then (a scene change).
template <class Fn>
auto WhileAlive(PlayCloudDataManager* self, Fn fn) {
    // Binds a handle rather than the pointer, and drops the answer when the instance is gone. The
    // arguments are forwarded unchanged to the member function, so fn's parameters must match the
    // platform callback it is passed for.
    return [target = engine::Handle<PlayCloudDataManager>(self), fn](auto&&... args) {
        if (PlayCloudDataManager* live = target.Get()) (live->*fn)(std::forward<decltype(args)>(args)...);
    };
}

// DataManager's cloud save and load go through the platform's saved game.
const engine::Subscription answerSave = state::CloudSaveAsked().Subscribe([] {
    // Progress that could not be read must not replace the good copy in the cloud; a load stays
    // open so the player can restore from it.
    if (engine::Prefs().IsFallback()) {
        engine::LogWarning("Cloud save refused: the progress on this device could not be read; the cloud save is kept");
        PlayCloudDataManager::ReportSaveFailure(CloudStep::SaveRefusedUnreadableStore);
        return;
    }
    // Instance() gives null when no world exists; that counts as a failed save, the same as no
    // network.
    PlayCloudDataManager* transport = PlayCloudDataManager::Instance();
    if (!engine::platform::reachability().IsReachable() || !transport) {
        PlayCloudDataManager::ReportSaveFailure();
        return;
    }
    transport->SaveToCloud(state::RecordToText(state::BuildRecord()));
});

const engine::Subscription answerLoad = state::CloudLoadAsked().Subscribe([] {
    PlayCloudDataManager* transport = PlayCloudDataManager::Instance();
    if (!engine::platform::reachability().IsReachable() || !transport) {
        CloudProgress().Raise(CloudStep::LoadFailed);
        return;
    }
    // Raised before the load starts, because LoadFromCloud() can raise LoadFailed at once when it
    // refuses; the other order would leave LoadShown as the last step reported.
    CloudProgress().Raise(CloudStep::LoadShown);
    transport->LoadFromCloud(&DataManager::LoadCompletion);
});
}  // namespace

engine::Event<engine::World&, int>& PlayCloudDataManager::VeryHardEntrySaved() {
    static engine::Event<engine::World&, int> event;
    return event;
}

PlayCloudDataManager* PlayCloudDataManager::Instance() {
    if (PlayCloudDataManager* found = m_instance.Get()) return found;
    if (!engine::World::Exists()) return nullptr;
    auto* made =
        engine::World::Current().CreateObject("PlayCloudDataManager")->AddComponent<PlayCloudDataManager>();
    m_instance.Set(made);
    return made;
}

void PlayCloudDataManager::OnCreate() {
    InitiatePlayGames();
}

// The local platform needs no configuration; a device build would configure saved games here.
void PlayCloudDataManager::InitiatePlayGames() {}

bool PlayCloudDataManager::isAuthenticated() const {
    return engine::platform::gameServices().IsSignedIn();
}

void PlayCloudDataManager::Login() {
    engine::platform::gameServices().SignIn([](bool signedIn) {
        if (!signedIn) engine::LogInfo("Fail Login");
    });
}

std::vector<std::uint8_t> PlayCloudDataManager::StringToBytes(std::string_view stringToConvert) {
    return {stringToConvert.begin(), stringToConvert.end()};
}

std::string PlayCloudDataManager::BytesToString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

void PlayCloudDataManager::ProcessCloudData(const std::optional<std::vector<std::uint8_t>>& cloudData) {
    if (!cloudData) {
        engine::LogInfo("No Data saved to the cloud");
        return;
    }
    loadedData = BytesToString(*cloudData);
}

// Decides by "saveKey" which entry count goes down: with saveKey 1 and a worldBoss1EnterCount of 3
// it becomes 2, while a count of 0 stays 0. Any other saveKey changes no count and only raises the
// step.
void PlayCloudDataManager::ReportSaveFailure(CloudStep step) {
    auto& prefs = engine::Prefs();
    const int saveKey = prefs.GetInt("saveKey", 0);
    if (saveKey == 1 && DataManager::worldBoss1EnterCount() > 0)
        DataManager::worldBoss1EnterCount(DataManager::worldBoss1EnterCount() - 1);
    else if (saveKey == 2 && DataManager::worldBoss2EnterCount() > 0)
        DataManager::worldBoss2EnterCount(DataManager::worldBoss2EnterCount() - 1);
    CloudProgress().Raise(step);
}

void PlayCloudDataManager::SaveToCloud(const std::string& dataToSave) {
    if (!isAuthenticated()) {
        Login();
        ReportSaveFailure();
        return;
    }
    isProcessing = true;
    // Kept in the instance because the commit is made in OnFileOpenToSave(), which is handed the
    // metadata but not the text.
    loadedData = dataToSave;
    engine::platform::gameServices().OpenSavedGame(m_saveFileName,
                                                   WhileAlive(this, &PlayCloudDataManager::OnFileOpenToSave));
}

void PlayCloudDataManager::OnFileOpenToSave(GameServicesStatus status, const SavedGameMetadata& metaData) {
    if (status != GameServicesStatus::Success) {
        engine::LogWarning("Error opening Saved Game" + std::string(engine::GameServicesStatusName(status)));
        // The latch is cleared before the failure goes out, so a handler of that step finds the
        // transport free again.
        isProcessing = false;
        ReportSaveFailure();
        return;
    }
    engine::platform::gameServices().CommitSavedGame(metaData, engine::SavedGameUpdate{},
                                                     StringToBytes(loadedData),
                                                     WhileAlive(this, &PlayCloudDataManager::OnGameSave));
}

void PlayCloudDataManager::OnGameSave(GameServicesStatus status, const SavedGameMetadata&) {
    isProcessing = false;
    if (status != GameServicesStatus::Success) {
        engine::LogWarning("Error Saving" + std::string(engine::GameServicesStatusName(status)));
        ReportSaveFailure();
        return;
    }
    auto& prefs = engine::Prefs();
    const int saveKey = prefs.GetInt("saveKey", 0);
    if (saveKey == 1 || saveKey == 2) {
        // Cleared before the event so the entry counts as settled: a later failed save reads 0 and
        // takes nothing off the counts. CloudStep::Saved is not raised on this path.
        prefs.SetInt("saveKey", 0);
        VeryHardEntrySaved().Raise(object().world(), saveKey);
        return;
    }
    CloudProgress().Raise(CloudStep::Saved);
}

void PlayCloudDataManager::LoadFromCloud(LoadAction afterLoadAction) {
    // A load during a running save is refused too, since both use isProcessing and loadedData: the
    // load's read could overwrite the text still waiting to be committed.
    if (!isAuthenticated() || isProcessing) {
        Login();
        CloudProgress().Raise(CloudStep::LoadFailed);
        return;
    }
    StartRoutine(LoadFromCloudRoutin(std::move(afterLoadAction)));
}

engine::Routine PlayCloudDataManager::LoadFromCloudRoutin(LoadAction loadAction) {
    // Both flags are set before the open, as the callbacks change them: OnFileOpenToLoad() on a
    // failed open, OnGameLoad() after the read. The routine then checks once a frame until the
    // latch drops.
    isProcessing = true;
    loadSucceeded_ = true;
    engine::LogInfo("Loading game progress from the cloud.");
    engine::platform::gameServices().OpenSavedGame(m_saveFileName,
                                                   WhileAlive(this, &PlayCloudDataManager::OnFileOpenToLoad));
    while (isProcessing) co_await engine::WaitFrame{};
    // After a failed open or read loadedData still holds its earlier text, so the action must look
    // at the second argument before using the first.
    if (loadAction) loadAction(loadedData, loadSucceeded_);
}

void PlayCloudDataManager::OnFileOpenToLoad(GameServicesStatus status, const SavedGameMetadata& metaData) {
    if (status != GameServicesStatus::Success) {
        engine::LogWarning("Error opening Saved Game" + std::string(engine::GameServicesStatusName(status)));
        loadSucceeded_ = false;
        isProcessing = false;
        return;
    }
    engine::platform::gameServices().ReadSavedGame(metaData,
                                                   WhileAlive(this, &PlayCloudDataManager::OnGameLoad));
}

void PlayCloudDataManager::OnGameLoad(GameServicesStatus status,
                                      const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (status == GameServicesStatus::Success) {
        ProcessCloudData(bytes);
    } else {
        engine::LogWarning("Error reading Saved Game" + std::string(engine::GameServicesStatusName(status)));
        loadSucceeded_ = false;
    }
    // Comes last: the waiting routine reads loadedData and loadSucceeded_ as soon as it sees the
    // latch down.
    isProcessing = false;
}

}  // namespace services
