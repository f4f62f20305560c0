/*
 * Runs a healing drone that turns to a player unit, draws a beam to it and heals it at intervals.
 * MedicState works out the strength and delay when created, MedicDetector adds arriving players to
 * a list, and MedicHeal reads both on each physics step. A heal skill event raises the amount for
 * a while, after which the saved base amount is put back.
 */
#include "battle/medic.h"

#include "battle/combat_rules.h"
#include "battle/monster_attack.h"
#include "battle/skill_manager.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/checked.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/capsule_collider.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

void MedicState::OnCreate() {
    // Healing is a percentage of def: def 200 with medicHeal 30 gives 60. The two items multiply
    // on top, so owning both makes it 60 × 2 × 5 = 600. This is done at creation because MedicHeal
    // copies atk in its start step.
    atk = MulDiv(DataManager::def(), DataManager::medicHeal(), 100);
    if (DataManager::ownHealKit()) atk = engine::SaturatingMul<std::int64_t>(atk, 2);
    if (DataManager::ownHealAmp()) atk = engine::SaturatingMul<std::int64_t>(atk, 5);
    if (DataManager::ownHealingRifle())
        if (auto* volume = GetComponent<engine::CapsuleCollider>()) volume->radius *= 3;
    atkSpeed = DataManager::medicDelay();
    if (auto* agent = GetComponent<engine::NavAgent>())
        agent->speed = static_cast<float>(DataManager::medicSpd());
}

void MedicDetector::OnStart() {
    audioComp = GetComponent<engine::AudioSource>();
}

void MedicDetector::Enter(engine::Collider& other) {
    if (!other.object().CompareTag("Player")) return;
    // A contact can come in the step the drone is made, before its start step.
    if (!audioComp) audioComp = GetComponent<engine::AudioSource>();
    if (auto* audio = audioComp.Get(); audio && clip) audio->PlayOneShot(clip);
    detected.emplace_back(other.object().GetComponent<StateBase>());
}

// These names are the ones given to Invoke, so renaming one means changing its callers too.
const engine::MethodTable& MedicHeal::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("ReadyAction", &MedicHeal::ReadyAction)
                                             .Add("StopIntense", &MedicHeal::StopIntense);
    return t;
}

void MedicHeal::OnStart() {
    offset = {0, 1, 0};
    detector = object().GetComponentInParent<AIDetector>();
    state = object().GetComponentInParent<MedicState>();
    audioPlayer = GetComponent<engine::AudioSource>();
    const MedicState* s = state.Get();
    // The first copy is what gets healed and may be raised by the skill; the second keeps the base
    // that StopIntense restores. With no MedicState above it, both are 0.
    healAmount = healAmountTemp = s ? s->atk : 0;
    if (auto* beam = lineRenderer.Get()) beam->SetPositionCount(2);
    ShowBeam(false);
    if (s) Invoke("ReadyAction", s->atkSpeed);
    // The callback captures this, so the subscription is held in a member and must not outlive the
    // component.
    onHeal_ = SkillManager::healAction.Subscribe([this] { HealIntense(); });
}

void MedicHeal::ShowBeam(bool shown) {
    if (auto* beam = lineRenderer.Get()) beam->SetEnabled(shown);
}

void MedicHeal::OnPhysicsStep() {
    AIDetector* volume = detector.Get();
    if (!volume) return;
    // A held target is let go only when the list is empty, so a second arrival does not pull the
    // beam away from the first.
    if (volume->detected.empty()) {
        playerState.Reset();
        ShowBeam(false);
    }
    // With two or more listed and none held, nobody is picked until only one is left.
    if (!playerState && volume->detected.size() == 1) playerState = volume->detected.front();
    StateBase* healed = playerState.Get();
    if (!healed) return;

    const engine::Vector3 at = healed->transform().Position();
    const float dt = engine::Time::Delta();
    TurnToward(transform(), at, velocityRoto, rotateSpeedWhenAtk * dt, dt, turnMemo_);
    if (auto* beam = lineRenderer.Get()) {
        const engine::Object* from = linePosition.Get();
        beam->SetPosition(0, from ? from->transform().Position() : transform().Position());
        // The offset lifts the beam's end one unit above the target's position.
        beam->SetPosition(1, at + offset);
        beam->SetEnabled(true);
    }
    // Turning and the beam run on every step with a target; only the heal waits for readiness.
    // Clearing the flag right after healing keeps the next step from healing again.
    if (!atkReady) return;
    healed->TakeHeal(healAmount);
    atkReady = false;
    if (const MedicState* s = state.Get()) Invoke("ReadyAction", s->atkSpeed);
}

void MedicHeal::HealIntense() {
    // The factor is 5 × the skill's amount + 50: an amount of 10 gives 100, turning a heal of 60
    // into 6000.
    const std::int64_t factor = engine::SaturatingAdd(
        engine::SaturatingMul<std::int64_t>(5, DataManager::healIntenseAmountNum()), 50);
    healAmount = engine::SaturatingMul(healAmount, factor);
    if (auto* effect = healIntenseParticle.Get()) effect->Play();
    if (auto* audio = audioPlayer.Get(); audio && intenseClip) audio->PlayOneShot(intenseClip);
    // The boost lasts the stored duration plus 5 seconds, so 10 gives 15.
    Invoke("StopIntense", static_cast<float>(DataManager::healIntenseDurationNum()) + 5.0f);
}

void MedicHeal::StopIntense() {
    healAmount = healAmountTemp;
    if (auto* effect = healIntenseParticle.Get()) effect->Stop();
}

}  // namespace battle
