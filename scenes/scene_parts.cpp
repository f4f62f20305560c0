/*
 * Keeps lists of part builders by scene name and runs a scene's list in the order it was added.
 */
#include "scenes/scene_parts.h"

#include <map>

namespace scenes {
namespace {
// Created on first use, because parts are added during static initialisation.
std::map<std::string, std::vector<ScenePart>>& Parts() {
    static std::map<std::string, std::vector<ScenePart>> parts;
    return parts;
}
}  // namespace

void AddScenePart(const std::string& scene, ScenePart part) {
    Parts()[scene].push_back(std::move(part));
}

void BuildSceneParts(const std::string& scene, engine::World& world, engine::Transform& canvas) {
    auto it = Parts().find(scene);
    if (it == Parts().end()) return;
    for (auto& part : it->second) part(world, canvas);
}

}  // namespace scenes
