#pragma once

#include <cstdint>

#include "battle/state_base.h"
#include "battle/turn_memo.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_agent.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"

namespace bosses {

// The Battle Roid's attack machine: walks the mech to its target, turns it, and chooses among
// the missile salvo, the red bomb, the cluster bomb and the basic hit, in that order of priority.
// It arms only its basic hit by itself; the boss state switches the other three on and sets
// their re-arm delays. One class per difficulty; they differ in when the decision runs and in
// whether a standing shield keeps the mech in place.
class BattleRoidAttack : public engine::Behaviour {
  public:
    static constexpr int kAimUpdates = 41;
    static constexpr float kAimWait = 0.05f;
    static constexpr int kSalvoSize = 12;
    static constexpr float kSalvoWait = 0.1f;
    static constexpr std::int64_t kRedBombFactor = 400;
    static constexpr std::int64_t kClusterBombFactor = 200;
    static constexpr std::int64_t kMissileFactor = 1000;

    engine::Handle<battle::StateBase> state;
    engine::Handle<battle::StateBase> targetState;
    bool atkReady = false;
    bool bombReady = false;
    bool clusterBombReady = false;
    bool missileReady = false;
    float bombDelay = 0;
    float clusterDelay = 0;
    float guideDelay = 0;
    bool isShieldOn = false;
    bool isAttacking = false;
    engine::AudioClipRef attackAudio, missileAudio, walkClip, walkClip2, bombLineAudio;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::AudioSource> audioPlayer;
    engine::Handle<engine::LineRenderer> bombLineRenderer;
    engine::Handle<engine::LineRenderer> clusterBombLineRenderer;
    engine::Vector3 offset;
    engine::Handle<engine::Object> redTransform, blueTransform;
    engine::Handle<engine::Object> leftMissile, rightMissile;
    engine::Handle<engine::ParticleEffect> muzzle1, muzzle2;
    float rotateSpeedWhenAtk = 6;
    float velocityRoto = 0;

    // Animation events.
    void WalkSound1();
    void WalkSound2();
    void AttackMuzzleLeft();
    void AttackMuzzleRight();
    void AttackEnd();
    void StartLaunchCoroutine();
    void EndLaunch();
    // Delayed calls.
    void ReadyAction() { atkReady = true; }
    void ReadyBomb() { bombReady = true; }
    void ReadyClusterBomb() { clusterBombReady = true; }
    void ReadyMissile() { missileReady = true; }

    void LaunchMissile();
    void RedBombing();
    void blueBombing();
    // The boss's death: every routine stops and both aim lines are hidden.
    void StopForDeath();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    // One decision: target, walk or turn, and at most one attack start.
    void Decide(float deltaTime);
    // Whether a standing shield keeps the mech from walking.
    virtual bool ShieldHoldsInPlace() const = 0;

  private:
    battle::TurnMemo turnMemo_;
    // The current target while it is there and alive; null once it has vanished.
    battle::StateBase* LiveTarget() const;
    void StartAttack();
    void BasicHit(battle::StateBase& target);
    engine::Routine LaunchRedBomb();
    engine::Routine LaunchClusterBomb();
    engine::Routine LaunchCoroutine();
    engine::Routine Aim(bool red);
    void Fire(bool red);
    void EndAimWithoutFiring(bool red);
    void PlayOnce(const engine::AudioClipRef& clip);
};

// Normal: decides every physics step.
class MechAttack final : public BattleRoidAttack {
  protected:
    void OnPhysicsStep() override;
    bool ShieldHoldsInPlace() const override { return false; }
};

// Hard: decides every frame; with the shield up the mech stands and fights from where it is.
class HardMechAttack final : public BattleRoidAttack {
  protected:
    void OnFrame() override;
    bool ShieldHoldsInPlace() const override { return isShieldOn; }
};

// Very Hard: decides every frame and keeps walking with the shield up.
class VeryHardMechAttack final : public BattleRoidAttack {
  protected:
    void OnFrame() override;
    bool ShieldHoldsInPlace() const override { return false; }
};

}  // namespace bosses
