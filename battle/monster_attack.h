#pragma once

#include <vector>

#include "battle/state_base.h"
#include "battle/turn_memo.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/present/particle_effect.h"

namespace battle {

class Gun;

// Chases the first listed unit and hits it once per attack interval; the two attack components
// differ only in the effect of a blow.
class EnemyAttack : public engine::Behaviour {
  public:
    engine::Handle<StateBase> state;
    engine::Handle<StateBase> targetState;
    bool atkReady = false;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Animator> animator;
    float rotateSpeedWhenAtk = 6;
    float velocityRoto = 0;

    void ReadyAction() { atkReady = true; }
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    virtual void BlowEffect(StateBase& target) = 0;

  private:
    TurnMemo turnMemo_;
};

// In melee, or with a shot effect when ranged (the shot is a picture; the hit deals the damage).
class MonsterAttack final : public EnemyAttack {
  public:
    engine::Handle<Gun> gun;
    bool isLongAttack = false;

  protected:
    void BlowEffect(StateBase& target) override;
};

// Plays its fire breath on every blow, whatever the effects toggle says.
class WyvernAttack final : public EnemyAttack {
  public:
    engine::Handle<engine::ParticleEffect> fireParticle;

  protected:
    void BlowEffect(StateBase& target) override;
};

// Only chases: heads for the nearest "Player"-tagged unit and turns to it within reach.
class MonsterMovement : public engine::Behaviour {
  public:
    engine::Handle<StateBase> state;
    engine::Handle<StateBase> targetState;
    std::vector<engine::Handle<StateBase>> enemies;
    engine::Handle<engine::NavAgent> agent;
    float rotateSpeedWhenAtk = 6;
    float velocityRoto = 0;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;

  private:
    TurnMemo turnMemo_;
};

// The first step of an attacker's decision: with nothing listed the target is dropped and a
// fighting unit stands down (stops, no run or attack pose); otherwise the first listed unit is the
// target and the unit fights, unless it is moving on its own or that entry is already gone. The
// target to act on, or null.
StateBase* EngageFirstListed(StateBase& self, engine::Handle<StateBase>& targetState, engine::NavAgent* agent,
                             engine::Animator* anim);

// An attacker out of reach: the agent walks to `goal`, in the run pose.
void RunTowards(engine::NavAgent* agent, engine::Animator* anim, engine::Vector3 goal);
// An attacker in reach: the agent stops, the run pose ends and the unit turns toward `goal`
// (smoothing time `rotateSpeed` × the step; `memo` as for TurnToward).
void StopAndFace(engine::Transform& unit, engine::NavAgent* agent, engine::Animator* anim, engine::Vector3 goal,
                 float& velocity, float rotateSpeed, float deltaTime, TurnMemo& memo);

// The yaw a unit at `from` faces when it looks at `to`, about the vertical axis.
float YawToward(engine::Vector3 from, engine::Vector3 to);
// One smoothed turn of `unit` toward `target` (critically damped, the shorter way). A unit that
// turns every step keeps a memo of its last turn's sums (see TurnMemo); the result is the same.
void TurnToward(engine::Transform& unit, engine::Vector3 target, float& velocity, float smoothTime, float deltaTime,
                TurnMemo& memo);
void TurnToward(engine::Transform& unit, engine::Vector3 target, float& velocity, float smoothTime,
                float deltaTime);

}  // namespace battle
