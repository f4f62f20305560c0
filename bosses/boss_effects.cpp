/*
 * Small helpers for effects and damage that bosses' projectiles call, such as BlackMine when it
 * explodes. Handles are resolved at the moment of the call, so an object that is unset or already
 * gone is skipped.
 */
#include "bosses/boss_effects.h"

#include "battle/state_base.h"
#include "bosses/player_body.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/present/particle_effect.h"

namespace bosses {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* p = o.Get()) p->SetActive(shown);
}

void Burst(const engine::Handle<engine::Object>& light, const engine::Handle<engine::Object>& burst) {
    // Show checks each handle by itself, so a missing glow does not stop the burst.
    Show(light, false);
    Show(burst, true);
    if (engine::Object* b = burst.Get())
        if (auto* effect = b->GetComponentInChildren<engine::ParticleEffect>()) effect->Play();
}

void PlayOnce(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipRef& clip) {
    if (auto* audio = source.Get(); audio && clip) audio->PlayOneShot(clip);
}

std::uint32_t PlayerChildMask() {
    return engine::LayerMask::GetMask({"PlayerChild"});
}

void StrikeBodies(engine::Vector3 centre, float radius, std::uint32_t layermask, std::int64_t damage) {
    // Damage is per collider, not per unit: one unit with two colliders in reach takes 5 twice, 10
    // in all, from a strike of 5.
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius, layermask))
        if (battle::StateBase* unit = UnitOf(*c)) unit->TakeDamage(damage, battle::kNormalHit);
}

}  // namespace bosses
