#pragma once

#include <cstdint>
#include <vector>

#include "battle/state_base.h"
#include "engine/anim/animator.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_agent.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "modes/side_mode_unit.h"

namespace battle {
class Gun;
}

namespace modes {

// What the defence monsters and bosses share: grown to the current stage each time they leave
// their pool, hit like every side-mode enemy, and back in their pool one second after death.
class DefenseEnemyState : public SideModeUnit {
  public:
    double firstHp = 0, firstAtk = 0;  // at stage 1

    void Die() override;
    void DieSetting();

    const engine::MethodTable& Methods() const override;

  protected:
    DefenseEnemyState() : SideModeUnit({0, 1, 0}) {}
    void OnEnable() override;
    // The payout, from the boost multiple at the unit's first start.
    void SetUp() override;

    // The growth factor per stage of this kind of unit.
    virtual float Growth() const = 0;
    virtual void SetReward(std::int32_t multiple) = 0;
    virtual void Pay() = 0;
    virtual void ReturnToPool() = 0;
};

// A pooled defence monster: pays rubies and moves the wave on.
class DefenseMonsterState final : public DefenseEnemyState {
  public:
    engine::Handle<engine::ParticleEffect> rubyDropParticle;
    std::int32_t rubyReward = 0;

  protected:
    float Growth() const override;
    void SetReward(std::int32_t multiple) override;
    void Pay() override;
    void ReturnToPool() override;
};

// A pooled defence boss: pays steel; its death does not count for the wave.
class DefenseBossState final : public DefenseEnemyState {
  public:
    engine::Handle<engine::ParticleEffect> steelParticle;
    std::int32_t steelReward = 0;

  protected:
    float Growth() const override;
    void SetReward(std::int32_t multiple) override;
    void Pay() override;
    void ReturnToPool() override;
};

// Hit points and attack at a stage: growth^(stage − 1) in single precision, each product rounded
// half to even; the attack saturates on a stage past what 64 bits hold.
struct StageStats {
    double hp;
    std::int64_t atk;
};
StageStats ScaledToStage(double firstHp, double firstAtk, float growth, std::int32_t stage);

// The target among candidates (all present): the first, replaced in list order by each one
// strictly nearer (or, for `farthest`, strictly farther). Writes its distance to `distance`.
battle::StateBase* PickByDistance(const std::vector<engine::Handle<battle::StateBase>>& candidates,
                                  engine::Vector3 from, bool farthest, float& distance);

// The defence units' attack: goes for a "Player"-tagged unit it has detected (the soldier or the
// base), walks into reach and hits once per delay. The two kinds differ in the target they pick.
class DefenseAttack : public engine::Behaviour {
  public:
    engine::Handle<battle::StateBase> state;
    engine::Handle<battle::StateBase> targetState;
    std::vector<engine::Handle<battle::StateBase>> enemies;  // rebuilt every step
    bool atkReady = false;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Animator> animator;
    engine::Handle<battle::Gun> gun;
    float rotateSpeedWhenAtk = 6;
    float velocityRoto = 0;
    bool isLongAttack = false;
    bool isCustomDelay = false;
    float delay = 1;

    void ReadyAction() { atkReady = true; }
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    virtual bool Farthest() const = 0;
};

// The monsters' attack: the nearest defender.
class DefMonsterAttack final : public DefenseAttack {
  protected:
    bool Farthest() const override { return false; }
};

// The boss's attack: the farthest defender, so it goes for the base past the soldier.
class DefBossLaser final : public DefenseAttack {
  protected:
    bool Farthest() const override { return true; }
};

}  // namespace modes
