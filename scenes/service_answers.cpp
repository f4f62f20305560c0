#include "engine/core/world.h"
#include "scenes/scene_index.h"
#include "services/play_cloud_data_manager.h"

namespace scenes {
namespace {

// The services know no scene: where one of them leads to a scene, the answer is here.
const engine::Subscription loadVeryHardArena =
    services::PlayCloudDataManager::VeryHardEntrySaved().Subscribe([](engine::World& world, int saveKey) {
        world.LoadScene(saveKey == 1 ? kCommandShipArena : kBattleRoidArena);
    });

}  // namespace
}  // namespace scenes
