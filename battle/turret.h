#pragma once

#include <vector>

#include "battle/detector.h"
#include "battle/drone_state.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"

namespace battle {

class Gun;

// The laser turret's state: reach and interval from the stored turret level when it is made;
// the soldier sets its attack when it places it.
class TurretState : public DroneState {
  protected:
    void OnCreate() override;
};

// Stands still, looks straight at the nearest monster in reach and fires skill hits on a timer.
class TurretAttack : public engine::Behaviour {
  public:
    engine::Handle<StateBase> targetState;
    engine::Handle<AIDetector> detector;
    engine::Handle<DroneState> state;
    engine::Handle<engine::Animator> animator;
    std::vector<engine::Handle<StateBase>> enemies;  // rebuilt every step
    bool atkReady = false;
    engine::Handle<Gun> gun;
    bool isBossAttack = false;

    void ReadyAction() { atkReady = true; }
    void BossAttackCheck();
    void BossAttack(bool b) { isBossAttack = b; }

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;

  private:
    engine::Subscription onBossAttack_;
};

}  // namespace battle
