/*
 * Small builders for a battle unit's pieces: its layer, animator controller, child objects,
 * effects and gun. AddGun combines the others, hanging a "Gun" child on the unit and a muzzle
 * flash on that child.
 */
#include "scenes/unit_parts.h"

#include <memory>

#include "battle/gun.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"

namespace scenes {

using engine::Object;
using engine::Vector3;

// An unknown layer name gives a negative number, which is replaced by layer 0.
int Layer(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer < 0 ? 0 : layer;
}

// Builds a new controller on every call. The one transition leads from any state to "Dead"; the
// other parameters are declared but drive no transition here.
engine::AnimatorControllerRef UnitController(const char* name) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = name;
    c->AddBool("IsRun").AddBool("IsAttack").AddTrigger("Attack").AddTrigger("IsDead");
    c->AddState("Idle", 1, true);
    c->AddState("Dead", 1, false);
    c->AddAnyStateTransition("Dead").When("IsDead");
    return c;
}

Object* Child(Object& parent, const char* name, Vector3 local) {
    Object* o = parent.world().CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return o;
}

engine::ParticleEffect* Effect(Object& parent, const char* name, float duration) {
    auto* e = Child(parent, name, {})->AddComponent<engine::ParticleEffect>();
    // Keeps the effect from playing as soon as it is created.
    e->SetPlayOnAwake(false);
    e->SetDuration(duration);
    return e;
}

battle::Gun* AddGun(Object& unit, const engine::AudioClipRef& clip, Vector3 muzzle) {
    Object* g = Child(unit, "Gun", muzzle);
    auto* gun = g->AddComponent<battle::Gun>();
    // The gun object itself stands at the muzzle, so it doubles as the firing point.
    gun->fireTransform = g;
    gun->bulletLineRenderer = g->AddComponent<engine::LineRenderer>();
    gun->muzzleFlashEffect = Effect(*g, "MuzzleFlash", 0.1f);
    gun->gunAudioPlayer = g->AddComponent<engine::AudioSource>();
    gun->shotClip = clip;
    return gun;
}

}  // namespace scenes
