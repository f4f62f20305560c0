#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"

namespace engine {
class Object;
}

namespace bosses {

// The small steps every boss projectile and hazard shares.

// Shows or hides an effect object; nothing when it is not set.
void Show(const engine::Handle<engine::Object>& o, bool shown);
// Hides the glow, shows the burst and plays the first effect under it.
void Burst(const engine::Handle<engine::Object>& light, const engine::Handle<engine::Object>& burst);
// Plays the clip once over whatever the source plays, when both are set.
void PlayOnce(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipRef& clip);
// The layer mask of the soldier's body, "PlayerChild".
std::uint32_t PlayerChildMask();

// Every collider on the layers of `layermask` within `radius` of `centre` makes its unit take
// `damage` as a normal hit, once per collider; colliders without a unit are skipped.
void StrikeBodies(engine::Vector3 centre, float radius, std::uint32_t layermask, std::int64_t damage);

}  // namespace bosses
