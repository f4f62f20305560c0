#pragma once

#include <functional>
#include <string>

#include "engine/core/scene_registry.h"

namespace scenes {

// Each scene file adds its builder with QX_SCENE; the app fills the engine's registry from it.
void AddSceneBuilder(int index, std::string name, engine::SceneRegistry::Builder build);
void RegisterAllScenes(engine::SceneRegistry& registry);

}  // namespace scenes

#define QX_SCENE_CONCAT_(a, b) a##b
#define QX_SCENE_CONCAT(a, b) QX_SCENE_CONCAT_(a, b)
// Registers a scene builder at start-up: QX_SCENE(kLobby, "lobby", BuildLobby);
#define QX_SCENE(index, name, builder)                                     \
    static const bool QX_SCENE_CONCAT(qxSceneRegistered_, __LINE__) = [] { \
        ::scenes::AddSceneBuilder(index, name, builder);                   \
        return true;                                                       \
    }()
