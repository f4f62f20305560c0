/*
 * Builds the soldier's battle statistics, sends out its support units and runs its damage,
 * healing, death and two timed skills. OnStart reads the stored values and owned gear and derives
 * the damage figures from them, so a later change to the stored values does not alter those
 * figures by itself. SkillManager's events then drive boostSkill and InstallTurret, which schedule
 * their own ends by name through Invoke. Damage flows from TakeDamage to Die and, after a delay,
 * to GameOver, with the HUD told the new health on the way.
 */
#include "battle/player_state.h"

#include "battle/attack.h"
#include "battle/combat_rules.h"
#include "battle/drone_movement.h"
#include "battle/drone_state.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/skill_manager.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/platform/platform.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

engine::Event<std::int64_t> PlayerState::droneTurretSetting;

// The names given to Invoke in this class ("boostSkillEnd", "turretEnd", "GameOver") must match
// these strings exactly. The table starts from StateBase's, so the base class's names stay
// reachable.
const engine::MethodTable& PlayerState::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&StateBase::Methods())
                                             .Add("boostSkillEnd", &PlayerState::boostSkillEnd)
                                             .Add("turretEnd", &PlayerState::turretEnd)
                                             .Add("GameOver", &PlayerState::GameOver);
    return t;
}

// The order matters: atk and criticalDmg have to be final before criDmg is derived from them, and
// criDmg before bombAttackDmg and the event raised at the end.
void PlayerState::OnStart() {
    currentState = STATE::Idle;
    isRespawn = true;
    animator = GetComponent<engine::Animator>();
    agent = GetComponent<engine::NavAgent>();
    attack = GetComponent<Attack>();
    if (auto* effect = spdParticle.Get()) particleAudio = effect->GetComponent<engine::AudioSource>();

    ownGenSuit = DataManager::ownGeneralSuit();
    float speed = DataManager::walkSpd();

    MaxHP = HP = DataManager::hp();
    atk = DataManager::atk();
    def = DataManager::def();
    atkSpeed = DataManager::atkSpeed();
    reach = DataManager::atkRange();

    if (DataManager::ownBoots()) speed += 2;
    // Flat bonuses add up, so armor and mech suit together give 1,050,000. The additions saturate,
    // so a huge stored value stops at the type's limit instead of wrapping.
    if (DataManager::ownArmor()) def = engine::SaturatingAdd(def, 50'000);
    if (DataManager::ownMechSuit()) def = engine::SaturatingAdd(def, 1'000'000);
    if (DataManager::ownGun()) atkSpeed -= 0.1f;
    atkSpeed -= 0.05f;
    if (DataManager::ownAmp()) atk = engine::SaturatingAdd(atk, 500'000);
    if (DataManager::ownCommanderRifle()) atk = engine::SaturatingAdd(atk, 1'000'000);

    std::int64_t addition = DataManager::additionDamage();
    // Raises only the additional damage by a tenth, not the whole of atk: 1,005 becomes 110,550 /
    // 100 = 1,105, with the fraction dropped.
    if (DataManager::ownMechRifle()) addition = engine::SaturatingMul(addition, 110) / 100;
    atk = engine::SaturatingAdd(atk, addition);

    critical = CriticalChance(DataManager::criticalPercent(), DataManager::ownHelmet());

    criticalDmg = DataManager::criticalDamage();
    // The percentage comes before the flat bonuses, which are therefore not scaled by it: 1,000
    // becomes 1,070 and, with the pistol, 4,070.
    if (DataManager::ownMechPistol()) criticalDmg = engine::SaturatingMul(criticalDmg, 107) / 100;
    if (DataManager::ownPistol()) criticalDmg = engine::SaturatingAdd(criticalDmg, 3'000);
    if (DataManager::ownGeneralRifle()) criticalDmg = engine::SaturatingAdd(criticalDmg, 100'000);
    if (DataManager::ownPlasmaRifle()) criticalDmg = engine::SaturatingAdd(criticalDmg, 300'000);

    criDmg = CriticalHitDamage(criticalDmg, atk);
    // A stored 5 gives 2 × 5 + 20 = 30, which makes bombAttackDmg 30 times criDmg.
    const std::int64_t bombFactor =
        engine::SaturatingAdd(engine::SaturatingMul<std::int64_t>(2, DataManager::bombBulletDmgNum()), 20);
    bombAttackDmg = engine::SaturatingMul(bombFactor, criDmg);

    if (auto* a = agent.Get()) a->speed = speed;
    Spd = speed;
    CreateSupportUnits();
    // The whole-number speed that boostSkillEnd puts back, so the end of a boost need not divide
    // the factor out again.
    originalSpd = engine::ToInt32Saturating(speed);

    // Both handlers capture this, so the subscriptions are held as members and must not outlive
    // the soldier.
    onBoost_ = SkillManager::boostAction.Subscribe([this] { boostSkill(); });
    onTurret_ = SkillManager::turretAction.Subscribe([this] { InstallTurret(); });
    droneTurretSetting.Raise(criDmg);
}

// Creates each owned unit beside the soldier, shifted along x, and gives it one of the soldier's
// follow points as its target. If the point is not found, the unit is still created, with a null
// target.
void PlayerState::CreateSupportUnits() {
    struct Unit {
        bool owned;
        const engine::TemplateRef& prefab;
        float xOffset;
        const char* followPoint;
        bool medic;
    };
    // The last flag picks the component that receives the target: MedicMovement for the medic,
    // DroneMovement for the other three.
    const Unit units[] = {{DataManager::ownAirDrone(), AirDrone, 3, "DroneMovePoint", false},
                          {DataManager::ownTankDrone(), TankDrone, 4, "DroneMovePoint2", false},
                          {DataManager::ownBomber(), BomberDrone, 5, "DroneMovePoint3", false},
                          {DataManager::ownMedic(), MedicDrone, 2, "DroneMovePoint4", true}};
    auto& world = object().world();
    for (const Unit& u : units) {
        // A scene without the unit's template has no such unit to send.
        if (!u.owned || !u.prefab) continue;
        engine::Object* made = world.Instantiate(
            u.prefab, transform().Position() + engine::Vector3{u.xOffset, 0, 0}, transform().Rotation());
        if (!made) continue;
        engine::Transform* point = transform().Find(u.followPoint);
        engine::Object* follow = point ? &point->object() : nullptr;
        if (u.medic) {
            if (auto* m = made->GetComponentInChildren<MedicMovement>(true)) m->target = follow;
        } else if (auto* m = made->GetComponentInChildren<DroneMovement>(true)) {
            m->target = follow;
        }
    }
}

// isRespawn is false until OnStart sets it, so an enable before then does nothing, as MaxHP is not
// loaded yet. Later enables bring the soldier back idle and at full health.
void PlayerState::OnEnable() {
    if (!isRespawn) return;
    currentState = STATE::Idle;
    HP = MaxHP;
    if (DataManager::ownSatellite())
        if (auto* a = attack.Get()) a->StartSatellite();
    if (auto* hud = InGameUIManager::instance()) hud->UpdateHpText(HP);
}

// The suit takes its fifth off the raw damage before defence is applied: a hit of 1,000 enters
// DamageTaken as 800.
void PlayerState::TakeDamage(std::int64_t damage, std::uint8_t) {
    if (ownGenSuit) damage = engine::ToInt64Saturating(static_cast<float>(damage) * 0.8f);
    const std::int64_t taken = DamageTaken(damage, def);
    const double now = HP - static_cast<double>(taken);
    if (auto* hud = InGameUIManager::instance()) {
        hud->UpdateHpText(now);
        hud->HP = now;
    }
    // Exactly zero counts as dead. Further hits on a dead soldier come through to Die again, which
    // returns at once.
    if (now > 0) {
        HP = now;
        return;
    }
    HP = 0;
    Die();
}

// A dead soldier is refused because raising HP would not undo what Die has done. The sum is capped
// at MaxHP: 80 of 100 healed by 50 gives 100.
void PlayerState::TakeHeal(std::int64_t heal) {
    if (currentState == STATE::Dead || HP == MaxHP) return;
    HP = std::min(HP + static_cast<double>(heal), MaxHP);
    if (auto* hud = InGameUIManager::instance()) {
        hud->HP = HP;
        hud->UpdateHpText(HP);
    }
}

void PlayerState::Die() {
    // This check, with the state set right after it, lets the steps below run once per death.
    // Without it, every further hit would raise the injury count and schedule GameOver again.
    if (currentState == STATE::Dead) return;
    currentState = STATE::Dead;
    if (auto* a = agent.Get()) a->isStopped = true;
    if (auto* anim = animator.Get()) anim->SetTrigger("IsDead");
    DataManager::injury(engine::SaturatingAdd(DataManager::injury(), 1));
    if (DataManager::vibe()) engine::platform::device().Vibrate();
    if (auto* hud = InGameUIManager::instance()) hud->DisableSkill();
    Invoke("GameOver", 1.5f);
}

void PlayerState::GameOver() {
    if (auto* gm = GameManager::instance()) gm->GameOver();
}

// Scales the agent's current speed by (10 × level + 130) / 100: level 3 gives 160, so a speed of 5
// becomes 8 for six seconds. Without an agent it returns early, with no effect shown and no end
// scheduled.
void PlayerState::boostSkill() {
    auto* a = agent.Get();
    if (!a) return;
    const float factor = static_cast<float>(
        engine::SaturatingAdd(engine::SaturatingMul(10, DataManager::boostLevelNum()), 130));
    a->speed = a->speed * factor / 100.0f;
    if (auto* effect = spdParticle.Get()) effect->SetActive(true);
    if (auto* audio = particleAudio.Get()) audio->Play();
    Invoke("boostSkillEnd", 6);
}

void PlayerState::boostSkillEnd() {
    if (auto* a = agent.Get()) a->speed = static_cast<float>(originalSpd);
    if (auto* effect = spdParticle.Get()) effect->SetActive(false);
}

void PlayerState::InstallTurret() {
    if (!turretPrefab) return;
    // One turret at a time: a cooldown shorter than the turret's life (stored levels out of
    // range) must not leave the earlier one standing, nor let its removal cut the new one short.
    if (engine::Object* earlier = turret.Get()) {
        object().world().Destroy(earlier);
        CancelInvoke("turretEnd");
    }
    engine::Object* made = object().world().Instantiate(
        turretPrefab, transform().Position() + engine::Vector3{1, 0, 0}, engine::Quaternion::Identity());
    // Assigned before the null check, so a failed creation leaves the handle empty rather than
    // pointing at the earlier turret.
    turret = made;
    if (!made) return;
    // ((atk × criticalDmg) / 100) × (20 × level + 200) / 100, saturating rather than wrapping.
    const std::int64_t crit = MulDiv(atk, criticalDmg, 100);
    // With atk 1,000 and criticalDmg 150, crit is 1,500. A stored level of 5 makes this 300, so
    // the drone's atk becomes 1,500 × 300 / 100 = 4,500.
    const std::int64_t level =
        engine::SaturatingAdd(engine::SaturatingMul<std::int64_t>(20, DataManager::turretDmgNum()), 200);
    if (auto* drone = made->GetComponentInChildren<DroneState>(true)) drone->atk = MulDiv(crit, level, 100);
    Invoke("turretEnd", static_cast<float>(DataManager::turretDuration()) + 10.0f);
}

void PlayerState::turretEnd() {
    if (auto* t = turret.Get()) object().world().Destroy(t);
}

}  // namespace battle
