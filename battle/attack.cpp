/*
 * Runs the soldier's shooting on two tracks: per-frame targeting and firing in OnFrame, and a
 * once-a-second coroutine for satellite strikes. Both read the enemies list, and both stop acting
 * once the soldier is dead or gone. Cooldowns are flags that the code clears on use and a delayed
 * Invoke sets again, so atkReady and isCanSatellite gate the shot and the strike. OnStart has to
 * run first, since it fills the handles, the layer mask and the bomb settings the rest relies on.
 */
#include "battle/attack.h"

#include "battle/combat_rules.h"
#include "battle/gun.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_attack.h"
#include "battle/particle_manager.h"
#include "battle/player_laser.h"
#include "battle/player_state.h"
#include "battle/support_targeting.h"
#include "battle/unit_lists.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;
using STATE = StateBase::STATE;

// Holds the same three names that this file passes to Invoke as strings, so renaming one means
// changing both places.
const engine::MethodTable& Attack::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("ReadyAction", &Attack::ReadyAction)
                                             .Add("ReadySatellite", &Attack::ReadySatellite)
                                             .Add("BossAttackCheck", &Attack::BossAttackCheck);
    return t;
}

void Attack::OnStart() {
    isCanSatellite = true;
    animator = GetComponent<engine::Animator>();
    state = GetComponent<PlayerState>();
    agent = GetComponent<engine::NavAgent>();
    // atkReady starts false, so the first shot also waits one atkSpeed delay.
    if (PlayerState* soldier = state.Get()) Invoke("ReadyAction", soldier->atkSpeed);
    layermask = engine::LayerMask::GetMask({"Monster"});
    Invoke("BossAttackCheck", 0.1f);
    onBossAttack_ = InGameUIManager::bossAttackToggleEvent.Subscribe([this](bool b) { BossAttack(b); });
    if (DataManager::ownBombBullet()) {
        isBombAttack = true;
        // Shots per bomb bullet: with a bombBulletCountNum of 5 this is 1000 - 20 * 5 = 900, so
        // the 900th shot sets one off and the count restarts.
        bombCountEnd =
            engine::SaturatingSub(1000, engine::SaturatingMul(20, DataManager::bombBulletCountNum()));
    }
    if (DataManager::ownSatellite()) StartSatellite();
}

void Attack::BossAttackCheck() {
    InGameUIManager* hud = InGameUIManager::instance();
    engine::Toggle* toggle = hud ? hud->bossAttackToggle.Get() : nullptr;
    if (toggle) isBossAttack = toggle->IsOn();
}

void Attack::StartSatellite() {
    StartRoutine(Satellite());
}

void Attack::OnFrame() {
    PlayerState* soldier = state.Get();
    if (!soldier || soldier->IsDead()) return;

    const engine::Vector3 here = transform().Position();
    StateBase* target = NearestEnemy(soldier->detected, isBossAttack, enemies, here);
    if (!target) {
        // Only Combat falls back to Idle here; a soldier in Moving keeps that state.
        if (soldier->currentState == STATE::Combat) {
            soldier->currentState = STATE::Idle;
            if (auto* anim = animator.Get()) anim->SetBool("IsAttack", false);
        }
        return;
    }

    Aim(targetState, target);

    // A moving soldier has already updated its aim above, but neither turns to the target nor
    // fires.
    if (soldier->currentState == STATE::Moving) return;
    // Written as a negated less-than, so a distance equal to reach, or a NaN, counts as out of
    // reach.
    if (!(engine::Distance(here, target->transform().Position()) < soldier->reach)) return;

    soldier->currentState = STATE::Combat;
    if (auto* anim = animator.Get()) anim->SetBool("IsAttack", true);
    const float dt = engine::Time::Delta();
    TurnToward(transform(), target->transform().Position(), velocityRoto, rotateSpeedWhenAtk * dt, dt, turnMemo_);

    if (atkReady) Fire(*soldier, *target);
}

void Attack::Fire(PlayerState& soldier, StateBase& target) {
    atkReady = false;
    Invoke("ReadyAction", soldier.atkSpeed);
    const engine::Vector3 p = target.transform().Position();
    if (auto* g = gun.Get()) g->fire(p);
    // The target handle is held: the bomb bullet below may finish it off before the shot lands.
    engine::Handle<StateBase> held(&target);
    if (isBombAttack) {
        bombCount += 1;
        if (bombCount == bombCountEnd) {
            BombBullet(soldier, p);
            bombCount = 0;
        }
    }
    // Drawn before the target is checked, so a shot makes the draw even when the bomb bullet has
    // removed its target.
    const bool isCritical = IsCritical(DrawCritical(), soldier.critical);
    if (StateBase* t = held.Get()) {
        if (isCritical)
            t->TakeDamage(soldier.criDmg, kCriticalHit);
        else
            t->TakeDamage(soldier.atk, kNormalHit);
    }
    if (auto* anim = animator.Get()) anim->SetTrigger("Attack");
}

void Attack::BombBullet(PlayerState& soldier, engine::Vector3 at) {
    if (ParticleManager* effects = ParticleManager::instance())
        if (engine::Object* blast = effects->GetBombBulletParticle()) blast->transform().SetPosition(at);
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, 2, layermask)) {
        // Colliders without a unit on their own object are skipped; one per collider hit.
        if (StateBase* unit = c->object().GetComponent<StateBase>())
            unit->TakeDamage(soldier.bombAttackDmg, kSkillHit);
    }
}

engine::Routine Attack::Satellite() {
    for (;;) {
        PlayerState* soldier = state.Get();
        if (!soldier || soldier->IsDead()) co_return;
        // Takes the first entry of the list, with no distance test, unlike the gun's target.
        StateBase* first = enemies.empty() ? nullptr : enemies.front().Get();
        if (isCanSatellite && first) {
            ParticleManager* effects = ParticleManager::instance();
            engine::Object* strike = effects ? effects->GetLaserBombParticle() : nullptr;
            if (strike) {
                const engine::Vector3 p = first->transform().Position();
                if (auto* laser = strike->GetComponent<PlayerLaser>()) laser->BombSetting(p.x, p.y, p.z);
                isCanSatellite = false;
                // The cooldown starts only once a strike effect was obtained; otherwise the next
                // pass tries again. A satelliteCool of 20 gives 70 - 20 = 50 seconds.
                Invoke("ReadySatellite",
                       static_cast<float>(engine::SaturatingSub(70, DataManager::satelliteCool())));
            }
        }
        // Reached on every pass, strike or not; without it the loop would never yield.
        co_await engine::WaitSeconds{1};
    }
}

}  // namespace battle
