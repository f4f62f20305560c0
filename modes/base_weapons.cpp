/*
 * Arms the base's turrets and cannon. Both subscribe to the same player setting event and, when it
 * arrives, combine the attack value it carries with the stored upgrade levels. The cannon then
 * works by physics step: it filters the detector's units, picks the nearest, turns toward it and
 * fires once ReadyAction has marked it loaded.
 */
#include "modes/base_weapons.h"

#include "battle/combat_rules.h"
#include "battle/monster_attack.h"
#include "battle/player_state.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "modes/defense_units.h"
#include "modes/stored_levels.h"

namespace modes {

void DefTurretState::OnCreate() {
    onSetting_ =
        battle::PlayerState::droneTurretSetting.Subscribe([this](std::int64_t c) { SettingTurret(c); });
}

// Levels are read at this moment, so a later purchase counts the next time this runs. With
// playerAtk 1000 and damage level 10 the share is 100%, giving atk 1000. atkSpeed is a delay, so a
// higher level makes it smaller: level 4 gives 1.8.
void DefTurretState::SettingTurret(std::int64_t playerAtk) {
    atk = battle::MulDiv(playerAtk, 5 * TurretDmgLevel() + 50, 100);
    atkSpeed = 2 + static_cast<float>(TurretDelayLevel()) * (-0.05f);
    reach = static_cast<float>(TurretRangeLevel() + 10);
}

const engine::MethodTable& BaseCannonAttak::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("ReadyAction", &BaseCannonAttak::ReadyAction);
    return t;
}

void BaseCannonAttak::OnCreate() {
    detector = object().GetComponentInParent<battle::AIDetector>();
    AudioPlayer = GetComponent<engine::AudioSource>();
    onSetting_ =
        battle::PlayerState::droneTurretSetting.Subscribe([this](std::int64_t c) { SettingCannon(c); });
    // atkReady starts false, so the first shot waits for the delay as well.
    Invoke("ReadyAction", delay);
    layermask = engine::LayerMask::GetMask({"Monster"});
}

void BaseCannonAttak::SettingCannon(std::int64_t playerAtk) {
    range = 5;
    reach = CannonReachLevel() + 50;
    delay = 3 + static_cast<float>(CannonDelayLevel()) * (-0.05f);
    dmg = battle::MulDiv(playerAtk, 20 * CannonDmgLevel() + 500, 100);
}

void BaseCannonAttak::OnPhysicsStep() {
    battle::AIDetector* volume = detector.Get();
    if (!volume) return;
    enemies.clear();
    for (const auto& entry : volume->detected)
        if (battle::StateBase* unit = entry.Get(); unit && unit->object().CompareTag("Monster"))
            enemies.push_back(entry);
    if (enemies.empty()) return;

    float best = 0;
    battle::StateBase* target = PickByDistance(enemies, transform().Position(), false, best);
    targetState = target;
    // The comparison is strict: a monster exactly at reach is left alone. targetState has already
    // been set, so it can name a monster that is out of reach.
    if (!(best < static_cast<float>(reach))) return;

    const engine::Vector3 at = target->transform().Position();
    const float dt = engine::Time::Delta();
    // Turning goes on during the reload, and a shot does not wait for the barrel to line up.
    battle::TurnToward(transform(), at, velocityRoto, rotateSpeedWhenAtk * dt, dt);
    if (!atkReady) return;
    atkReady = false;
    Invoke("ReadyAction", delay);
    if (engine::Object* blast = expObj.Get()) blast->transform().SetPosition(at);
    if (engine::ParticleEffect* e = expParticle.Get()) e->Play();
    if (engine::AudioSource* a = AudioPlayer.Get()) a->Play();
    if (engine::ParticleEffect* m = muzzleParticle.Get()) m->Play();
    // The blast is centred on the target's position, not on the cannon. Targets are chosen by the
    // Monster tag but damage goes by the Monster layer, so a monster needs both to be aimed at and
    // hurt.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, range, layermask))
        if (battle::StateBase* unit = c->object().GetComponent<battle::StateBase>())
            unit->TakeDamage(dmg, battle::kSkillHit);
}

}  // namespace modes
