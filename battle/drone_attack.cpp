/*
 * Drives the weapons of the support units. Each physics step chooses a target from the detector's
 * list, updates the shared DroneState, turns toward the target and fires if the ReadyAction timer
 * has run out. The gun kinds hit the target directly and can add a blast on every N-th shot; the
 * bomber releases a pooled bomb instead. DroneMovement sets the Moving state, which holds fire
 * here.
 */
#include "battle/drone_attack.h"

#include "battle/bomb.h"
#include "battle/gun.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_attack.h"
#include "battle/particle_manager.h"
#include "battle/support_targeting.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;
using STATE = DroneState::STATE;

const engine::MethodTable& SupportAttack::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("ReadyAction", &SupportAttack::ReadyAction)
                                             .Add("BossAttackCheck", &SupportAttack::BossAttackCheck);
    return t;
}

void SupportAttack::FindParts() {
    detector = object().GetComponentInParent<AIDetector>();
    state = object().GetComponentInParent<DroneState>();
}

void SupportAttack::OnStart() {
    FindParts();
    Invoke("BossAttackCheck", 0.1f);
    onBossAttack_ = InGameUIManager::bossAttackToggleEvent.Subscribe([this](bool b) { BossAttack(b); });
    SetUpWeapon();
    if (DroneState* s = state.Get()) Invoke("ReadyAction", s->atkSpeed);
}

void SupportAttack::BossAttackCheck() {
    isBossAttack = BossOnlyToggle(isBossAttack);
}

void SupportAttack::OnPhysicsStep() {
    DroneState* self = state.Get();
    AIDetector* volume = detector.Get();
    if (!self || !volume) return;

    const engine::Vector3 here = transform().Position();
    StateBase* target = NearestEnemy(volume->detected, isBossAttack, enemies, here);
    if (!target) {
        // Only Combat falls back to Idle; a Moving unit keeps its state until RestartCombat ends
        // the catch-up.
        if (self->currentState == STATE::Combat) self->currentState = STATE::Idle;
        return;
    }
    targetState = target;
    // The target is recorded even while catching up, but turning and firing wait until the state
    // leaves Moving.
    if (self->currentState == STATE::Moving) return;
    const engine::Vector3 at = target->transform().Position();
    // Standing exactly at reach counts as out: with a reach of 10, a distance of 10 goes Idle and
    // 9.9 fights.
    if (!(engine::Distance(here, at) < self->reach)) {
        self->currentState = STATE::Idle;
        return;
    }
    self->currentState = STATE::Combat;
    const float dt = engine::Time::Delta();
    TurnToward(transform(), at, velocityRoto, rotateSpeedWhenAtk * dt, dt, turnMemo_);
    if (!atkReady) return;
    // Without this reset every physics step in reach would fire. ReadyAction sets the flag again
    // after atkSpeed, which is an interval, so a smaller value shoots faster.
    atkReady = false;
    Invoke("ReadyAction", self->atkSpeed);
    Fire(*target);
}

void GunDroneAttack::Fire(StateBase& target) {
    const engine::Vector3 p = target.transform().Position();
    if (Gun* g = gun.Get()) g->fire(p);
    // Held by handle: the blast below may finish the target off (a dead unit ignores the hit).
    const engine::Handle<StateBase> held(&target);
    if (isBombAttack) {
        bombCount += 1;
        // With bombCountEnd at 3, shots 1 and 2 only count; shot 3 blasts and the count restarts
        // at 0.
        if (bombCount == bombCountEnd) {
            BombBullet(p);
            bombCount = 0;
        }
    }
    DroneState* self = state.Get();
    if (StateBase* t = held.Get(); t && self) t->TakeDamage(self->atk, kNormalHit);
}

void GunDroneAttack::BombBullet(engine::Vector3 at) {
    if (ParticleManager* effects = ParticleManager::instance())
        if (engine::Object* blast = effects->GetBombBulletParticle()) blast->transform().SetPosition(at);
    DroneState* self = state.Get();
    if (!self) return;
    const std::int64_t damage = self->bombAttackDmg;
    // The target is not left out, so on a blast shot it can take this skill hit and then the
    // normal one from Fire.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, 2, layermask)) {
        // Only a unit on the collider's own object; one hit per collider.
        if (StateBase* unit = c->object().GetComponent<StateBase>()) unit->TakeDamage(damage, kSkillHit);
    }
}

void DroneAttack::FindParts() {
    detector = GetComponent<AIDetector>();
    state = GetComponent<DroneState>();
}

void DroneAttack::SetUpWeapon() {
    if (DataManager::ownDroneBombBullet()) {
        isBombAttack = true;
        // A higher count makes blasts more frequent: at 3, 500 - 30 gives one every 470 shots.
        bombCountEnd =
            engine::SaturatingSub(500, engine::SaturatingMul(10, DataManager::droneBombCountNum()));
    }
    layermask = engine::LayerMask::GetMask({"Monster"});
}

void TankAttack::SetUpWeapon() {
    if (DataManager::ownTankBombBullet()) {
        isBombAttack = true;
        // At a count of 4, 150 - 20 gives one blast every 130 shots.
        bombCountEnd = engine::SaturatingSub(150, engine::SaturatingMul(5, DataManager::tankBombCountNum()));
    }
    layermask = engine::LayerMask::GetMask({"Monster"});
}

void BombDroneAttack::Fire(StateBase& target) {
    BombSpawner* pool = BombSpawner::instance();
    engine::Object* bomb = pool ? pool->GetQueue() : nullptr;
    if (!bomb) return;  // an empty pool skips this drop; the timer is already rearmed
    if (const engine::Object* from = bombPos.Get()) {
        bomb->transform().SetPosition(from->transform().Position());
        bomb->transform().SetRotation(from->transform().Rotation());
    } else {
        bomb->transform().SetPosition(transform().Position());
        bomb->transform().SetRotation(transform().Rotation());
    }
    // The bomb is given the target's position at release, not a handle to the unit, and gets it
    // before it is activated.
    if (Bomb* b = bomb->GetComponent<Bomb>()) b->targetPosition = target.transform().Position();
    bomb->SetActive(true);
}

}  // namespace battle
