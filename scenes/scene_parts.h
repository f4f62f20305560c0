#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace scenes {

// A part of a scene built by the subsystem that owns it (a lobby panel, a HUD piece): the scene's
// builder calls every part registered under its name, in registration order, after its own
// objects, handing over the scene's main canvas.
using ScenePart = std::function<void(engine::World& world, engine::Transform& canvas)>;
void AddScenePart(const std::string& scene, ScenePart part);
void BuildSceneParts(const std::string& scene, engine::World& world, engine::Transform& canvas);

}  // namespace scenes

#define QX_SCENE_PART_CONCAT_(a, b) a##b
#define QX_SCENE_PART_CONCAT(a, b) QX_SCENE_PART_CONCAT_(a, b)
// QX_SCENE_PART("lobby", BuildSkillShopPanel);
#define QX_SCENE_PART(scene, part)                                        \
    static const bool QX_SCENE_PART_CONCAT(qxScenePart_, __LINE__) = [] { \
        ::scenes::AddScenePart(scene, part);                              \
        return true;                                                      \
    }()
