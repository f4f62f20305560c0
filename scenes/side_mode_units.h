#pragma once

#include <functional>

#include "engine/math/vector3.h"

namespace engine {
class Object;
class World;
}  // namespace engine
namespace engine {
class Transform;
}
namespace battle {
class InGameUIManager;
}
namespace modes {
class SideModeUnit;
}

namespace scenes {

struct SideModeUnitSpec;
struct SideModeArena;
struct SideModeTable;

// A side mode's battle field (the stages' arena and soldier) with its arena of the side-mode table
// placed by `place`, and the HUD with the mode's restart. Without a table the field holds nothing
// to fight and the log says why. Gives the canvas.
engine::Transform& BuildSideModeField(engine::World& world, const char* what, SideModeArena SideModeTable::*arena,
                                      const std::function<void(const SideModeArena&)>& place,
                                      const char* restart);
battle::InGameUIManager& BattleHudOf(engine::Transform& canvas);

// The side modes' enemies are put together in three steps around their unit component:
//   engine::Object* root = SideModeBody(world, spec, at);
//   auto* unit = root->AddComponent<modes::TempleBossState>();   // and its mode's own fields
//   FinishSideModeUnit(*root, *unit, spec, boss);
// The body: the enemy body of the stages at `at`, named after the kind.
engine::Object* SideModeBody(engine::World& world, const SideModeUnitSpec& spec, engine::Vector3 at);
// The table entry's statistics, the label point "hudPos", the bar, the explosion and death sound, then
// the detector, collider and fighting of the stages' enemies (a boss is taller).
void FinishSideModeUnit(engine::Object& root, modes::SideModeUnit& unit, const SideModeUnitSpec& spec, bool boss);

}  // namespace scenes
