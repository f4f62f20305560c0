#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace engine {
class Object;
class Transform;
class World;
}  // namespace engine

namespace bosses {

// What the bosses' deaths share.

// A death crate: made at the crate spot (the boss's own place without one) plus, with `offset`,
// a fresh offset of x in [-3, 3] and z in [-1, 1]; under `parent` when given. Null without a template.
engine::Object* PlaceBossCrate(engine::Object& boss, const engine::TemplateRef& prefab,
                               const engine::Handle<engine::Object>& cratePosition, engine::Transform* parent,
                               bool offset = true);

// Three rolls from 1 to 9,999: each below `threshold` places a cosmic crate (under the crate spot
// when `underCrateSpot`) that pays ten times `cosmicReward`.
void DropCosmicCrates(engine::Object& boss, const engine::TemplateRef& cosmicCrate, std::int32_t threshold,
                      std::int32_t cosmicReward, const engine::Handle<engine::Object>& cratePosition,
                      bool underCrateSpot);

// Switches off every active object tagged "EnemyBomb": what the boss had in flight.
void SwitchOffEnemyBombs(engine::World& world);

}  // namespace bosses
