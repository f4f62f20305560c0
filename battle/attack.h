#pragma once

#include <cstdint>
#include <vector>

#include "battle/state_base.h"
#include "battle/turn_memo.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/nav/nav_agent.h"

namespace battle {

class PlayerState;
class Gun;

// The soldier's automatic weapon: each frame it picks the nearest listed enemy, turns to it
// when it is in reach, and fires when its ready timer has run out; every N-th shot sets off a
// bomb bullet, and a routine calls a satellite strike on its own timer.
class Attack : public engine::Behaviour {
  public:
    engine::Handle<PlayerState> state;
    engine::Handle<StateBase> targetState;
    std::vector<engine::Handle<StateBase>> enemies;
    bool atkReady = false;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Animator> animator;
    engine::Handle<Gun> gun;
    std::uint32_t layermask = 0;
    float rotateSpeedWhenAtk = 10;
    float velocityRoto = 0;
    std::int32_t bombCount = 0;
    std::int32_t bombCountEnd = 0;
    bool isBombAttack = false;
    bool isCanSatellite = false;
    bool isBossAttack = false;

    void StartSatellite();
    void ReadyAction() { atkReady = true; }
    void ReadySatellite() { isCanSatellite = true; }
    void BossAttackCheck();
    void BossAttack(bool b) { isBossAttack = b; }

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    void Fire(PlayerState& soldier, StateBase& target);
    void BombBullet(PlayerState& soldier, engine::Vector3 at);
    engine::Routine Satellite();

    engine::Subscription onBossAttack_;
    TurnMemo turnMemo_;
};

}  // namespace battle
