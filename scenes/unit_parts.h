#pragma once

#include "engine/anim/animator.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"

namespace engine {
class Object;
class ParticleEffect;
}  // namespace engine
namespace battle {
class Gun;
}

namespace scenes {

// Pieces the unit templates of the battle scenes are put together from.

// The layer of that name, or the default layer when no layer bears it.
int Layer(const char* name);
// The parameters every unit's controller carries; one state each way is all the headless game
// needs (the window front end plays the clips by state name).
engine::AnimatorControllerRef UnitController(const char* name);
engine::Object* Child(engine::Object& parent, const char* name, engine::Vector3 local);
// An effect on a child of its own, played on demand.
engine::ParticleEffect* Effect(engine::Object& parent, const char* name, float duration);
// The shot effect on a child "Gun": muzzle flash, tracer line and sound.
battle::Gun* AddGun(engine::Object& unit, const engine::AudioClipRef& clip,
                    engine::Vector3 muzzle = {0, 1.2f, 0.5f});

}  // namespace scenes
