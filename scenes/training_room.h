#pragma once

namespace engine {
class World;
}

namespace scenes {
struct StageTable;

// The training room "trainning": the squad on the stages' arena with a damage dummy "DPSBot"
// (tagged "Monster", so the squad's attacks find it) and a heal target "Bunny" (tagged
// "Player", so the healing drone finds it), the dummy's two texts on the HUD canvas, and no
// monsters.
void BuildTrainingRoom(engine::World& world, const StageTable& table);

}  // namespace scenes
