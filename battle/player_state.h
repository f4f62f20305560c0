#pragma once

#include <cstdint>

#include "battle/state_base.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/nav/nav_agent.h"
#include "engine/present/audio_source.h"

namespace battle {

class Attack;

// The soldier: statistics assembled from stored values and owned gear when the battle starts,
// its support units, damage, healing, death, and the boost and laser-turret skills.
class PlayerState : public StateBase {
  public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavAgent> agent;
    // Carries the soldier's critical-hit damage once per battle, at the end of its start-up.
    static engine::Event<std::int64_t> droneTurretSetting;
    engine::TemplateRef AirDrone, TankDrone, BomberDrone, MedicDrone;
    engine::TemplateRef turretPrefab;
    engine::Handle<engine::Object> turret;
    bool isRespawn = false;
    float Spd = 0;
    engine::Handle<engine::Object> spdParticle;
    engine::Handle<engine::AudioSource> particleAudio;
    engine::Handle<Attack> attack;
    bool ownGenSuit = false;
    std::int32_t originalSpd = 0;
    std::int32_t critical = 0;
    std::int32_t criticalDmg = 0;
    std::int64_t criDmg = 0;
    std::int64_t bombAttackDmg = 0;

    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void TakeHeal(std::int64_t heal) override;
    void Die() override;

    bool IsFullHP() const { return MaxHP == HP; }
    void boostSkill();
    void boostSkillEnd();
    void InstallTurret();
    void turretEnd();
    void GameOver();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnEnable() override;

  private:
    void CreateSupportUnits();

    engine::Subscription onBoost_, onTurret_;
};

}  // namespace battle
