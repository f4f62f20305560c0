/*
 * Aims the laser turret at the nearest monster each physics step and fires when reloaded. OnStart
 * finds the detector, drone state and animator through the parents and schedules the first reload;
 * each shot then clears `atkReady` and queues ReadyAction to set it again. Boss-only mode is read
 * from the HUD shortly after start and then follows the toggle's event.
 */
#include "battle/turret.h"

#include "battle/gun.h"
#include "battle/in_game_ui_manager.h"
#include "battle/support_targeting.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "state/data_manager.h"

namespace battle {

using STATE = DroneState::STATE;

void TurretState::OnCreate() {
    reach = 12;
    // A stored value of 4 gives 1 − 0.2 = 0.8 s between shots.
    atkSpeed = 1 + (-0.05f) * static_cast<float>(state::DataManager::turretDelay());
}

const engine::MethodTable& TurretAttack::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("ReadyAction", &TurretAttack::ReadyAction)
                                             .Add("BossAttackCheck", &TurretAttack::BossAttackCheck);
    return t;
}

void TurretAttack::OnStart() {
    animator = object().GetComponentInParent<engine::Animator>();
    detector = object().GetComponentInParent<AIDetector>();
    state = object().GetComponentInParent<DroneState>();
    Invoke("BossAttackCheck", 0.1f);
    // The callback captures `this`, so the subscription is held as a member of the same object.
    onBossAttack_ = InGameUIManager::bossAttackToggleEvent.Subscribe([this](bool b) { BossAttack(b); });
    if (const DroneState* s = state.Get()) Invoke("ReadyAction", s->atkSpeed);
}

void TurretAttack::BossAttackCheck() {
    isBossAttack = BossOnlyToggle(isBossAttack);
}

void TurretAttack::OnPhysicsStep() {
    DroneState* self = state.Get();
    AIDetector* volume = detector.Get();
    if (!self || !volume) return;
    StateBase* target = NearestEnemy(volume->detected, isBossAttack, enemies, transform().Position());
    if (!target) {
        if (self->currentState == STATE::Combat) self->currentState = STATE::Idle;
        return;
    }
    targetState = target;
    const engine::Vector3 at = target->transform().Position();
    // A target at exactly `reach` is out of range, and the negated form rejects a NaN distance
    // too.
    if (!(engine::Distance(transform().Position(), at) < self->reach)) {
        self->currentState = STATE::Idle;
        return;
    }
    self->currentState = STATE::Combat;
    transform().LookAt(at);
    // The flag stays set while nothing is in reach, so the next monster to come within it is hit
    // at once.
    if (!atkReady) return;
    atkReady = false;
    Invoke("ReadyAction", self->atkSpeed);
    if (Gun* g = gun.Get()) g->fire(at);
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger("Attack");
    // Damage is applied directly, so a turret without a gun or animator still hits.
    target->TakeDamage(self->atk, kSkillHit);
}

}  // namespace battle
