#pragma once

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace scenes {

// The lobby's world-boss entry panels under the canvas, hidden: "worldBossPanel" with its
// WorldBossEnterManager and WorldBossEnterReset, "worldBoss2Panel" with its WorldBos2EnterManager
// and EnterReset, each opened by its menu button ("worldBossMenu", "worldBoss2Menu"); every element
// named after its field, the buttons "Prev", "Next", "MultipleDown", "MultipleUp", "LoadScene" and
// "closeBtn". Makes sure the server date service exists.
void BuildWorldBossPanels(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
