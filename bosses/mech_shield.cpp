/*
 * Turns a run of hits on a box into a one-use pickup that strips the boss's shield. BoxOn enables
 * the collider and shows the counter, TakeDamage counts down, and Die puts the breaker where the
 * box stands. The breaker waits for a boss to enter its trigger, calls ShieldBreak on it and
 * destroys itself after a delay.
 */
#include "bosses/mech_shield.h"

#include <string>

#include "bosses/mech_state.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/present/audio_source.h"

namespace bosses {

namespace {
std::string HitsText(double hp) {
    return std::to_string(static_cast<long long>(hp)) + "/50";
}
}  // namespace

void MechBreakerBox::OnStart() {
    HP = MaxHP = kHits;
    if (!mesh) mesh = object().GetComponentInChildren<engine::Renderer>(true);
    if (!capsule) capsule = GetComponent<engine::CapsuleCollider>();
}

void MechBreakerBox::BoxOn() {
    // Looks the collider up itself, so it does not depend on OnStart having run first.
    if (!capsule) capsule = GetComponent<engine::CapsuleCollider>();
    if (auto* c = capsule.Get()) c->SetEnabled(true);
    if (auto* t = hpText.Get()) t->object().SetActive(true);
}

void MechBreakerBox::TakeDamage(std::int64_t, std::uint8_t) {
    if (currentState == STATE::Dead) return;
    HP -= 1;
    if (auto* t = hpText.Get()) t->SetText(HitsText(HP));
    if (HP <= 0) {
        // Set before Die, so later hits return at the top and cannot leave a second breaker.
        currentState = STATE::Dead;
        Die();
    }
}

void MechBreakerBox::Die() {
    if (auto* m = mesh.Get()) m->SetEnabled(false);
    if (auto* p = particle.Get()) p->SetActive(true);
    if (mechBreaker) object().world().Instantiate(mechBreaker, transform().Position(), engine::Quaternion::Identity());
    if (auto* t = hpText.Get()) t->object().SetActive(false);
}

const engine::MethodTable& MechBreaker::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("DestoryBreaker", &MechBreaker::DestoryBreaker);
    return t;
}

void MechBreaker::OnCreate() {
    mesh = object().GetComponentInChildren<engine::Renderer>(true);
}

void MechBreaker::OnTriggerEnter(engine::Collider& other) {
    if (isExplosion || !other.object().CompareTag("Monster")) return;
    auto* boss = other.object().GetComponent<HardMechState>();
    // A tagged object without this component leaves the breaker unspent.
    if (!boss) return;
    // Set before the call, so trigger entries during the 1.5 seconds before removal take no second
    // layer.
    isExplosion = true;
    boss->ShieldBreak();
    if (auto* m = mesh.Get()) m->SetEnabled(false);
    if (auto* p = particle.Get()) p->SetActive(true);
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
    Invoke("DestoryBreaker", kLife);
}

void MechBreaker::DestoryBreaker() {
    object().world().Destroy(&object());
}

}  // namespace bosses
