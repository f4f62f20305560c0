#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene_instance.h"
#include "engine/services/game_services.h"
#include "state/state_events.h"

namespace services {

// The cloud save transport: writes the snapshot text into the one saved game and reads it back.
// A load waits in a routine for the platform; a second load is refused while one is in flight.
class PlayCloudDataManager : public engine::Behaviour {
  public:
    static constexpr const char* m_saveFileName = "game_save_data";
    // The text the instance holds when the load ends, and whether the open and the read succeeded.
    using LoadAction = std::function<void(const std::string& dataToLoad, bool readSucceeded)>;

    // The live instance, else the scene's, else a new object with one (not kept across loads).
    static PlayCloudDataManager* Instance();

    // The processing latch: set from the start of a save or load until its platform step is back.
    bool isProcessing = false;
    // The text last handed to a save or last read from the saved game through this instance.
    std::string loadedData;

    bool isAuthenticated() const;
    void Login();

    // Commits the text to the saved game. A successful save after a Very Hard entry ("saveKey" 1
    // or 2) raises VeryHardEntrySaved, whose answer loads that arena; every failure shows the save
    // failure and gives the entry back. Progress goes out through state::CloudProgress.
    void SaveToCloud(const std::string& dataToSave);
    // Reads the saved game and calls the action once with what it holds. Refused (the load
    // failure shown, the action never called) while signed out or while the latch is set.
    void LoadFromCloud(LoadAction afterLoadAction);

    static std::vector<std::uint8_t> StringToBytes(std::string_view stringToConvert);
    static std::string BytesToString(const std::vector<std::uint8_t>& bytes);
    // Bytes replace `loadedData`; a saved game never written gives none and leaves it as it is.
    void ProcessCloudData(const std::optional<std::vector<std::uint8_t>>& cloudData);

    // A save that did not reach the cloud: the overlay hidden, the save failure shown, and the
    // Very Hard entry spent for it (if "saveKey" says so) given back. "saveKey" keeps its value.
    static void ReportSaveFailure(state::CloudStep step = state::CloudStep::SaveFailed);

    // A save made for a Very Hard entry reached the cloud: the world it was made in and the
    // entry's "saveKey" (1: the command ship, 2: the battle roid). The scenes load the arena.
    static engine::Event<engine::World&, int>& VeryHardEntrySaved();

  protected:
    void OnCreate() override;

  private:
    void InitiatePlayGames();
    void OnFileOpenToSave(engine::GameServicesStatus status, const engine::SavedGameMetadata& metaData);
    void OnGameSave(engine::GameServicesStatus status, const engine::SavedGameMetadata& metaData);
    void OnFileOpenToLoad(engine::GameServicesStatus status, const engine::SavedGameMetadata& metaData);
    void OnGameLoad(engine::GameServicesStatus status, const std::optional<std::vector<std::uint8_t>>& bytes);
    engine::Routine LoadFromCloudRoutin(LoadAction loadAction);

    bool loadSucceeded_ = true;
    static engine::SceneInstance<PlayCloudDataManager> m_instance;
};

}  // namespace services
