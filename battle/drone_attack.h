#pragma once

#include <cstdint>
#include <vector>

#include "battle/detector.h"
#include "battle/drone_state.h"
#include "battle/state_base.h"
#include "battle/turn_memo.h"
#include "engine/core/event.h"
#include "engine/math/vector3.h"

namespace engine {
class Object;
}

namespace battle {

class Gun;

// What the three combat drones share: each physics step they pick the nearest monster their
// detection volume lists, turn to it while it is in reach, and fire when their timer has run
// out. The first attack comes one interval after the unit starts; the kinds differ in the fire.
class SupportAttack : public engine::Behaviour {
  public:
    engine::Handle<StateBase> targetState;
    engine::Handle<AIDetector> detector;
    engine::Handle<DroneState> state;
    std::vector<engine::Handle<StateBase>> enemies;  // rebuilt every step
    bool atkReady = false;
    float rotateSpeedWhenAtk = 6;
    float velocityRoto = 0;
    bool isBossAttack = false;

    void ReadyAction() { atkReady = true; }
    void BossAttackCheck();
    void BossAttack(bool b) { isBossAttack = b; }

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;

    // The detector and the state: on this object, or (by default) the nearest ancestor with one.
    virtual void FindParts();
    virtual void SetUpWeapon() {}
    virtual void Fire(StateBase& target) = 0;

  private:
    engine::Subscription onBossAttack_;
    TurnMemo turnMemo_;
};

// The attack drone and the combat vehicle: a direct normal hit every shot, and with the owned
// bomb-bullet skill an area blast on every N-th shot, before that shot's hit.
class GunDroneAttack : public SupportAttack {
  public:
    engine::Handle<Gun> gun;
    std::uint32_t layermask = 0;
    std::int32_t bombCount = 0;
    std::int32_t bombCountEnd = 0;
    bool isBombAttack = false;

  protected:
    void Fire(StateBase& target) override;

  private:
    void BombBullet(engine::Vector3 at);
};

// The attack drone's weapon, on the unit's root.
class DroneAttack final : public GunDroneAttack {
  protected:
    void FindParts() override;
    void SetUpWeapon() override;
};

// The combat vehicle's weapon, on a child of the unit.
class TankAttack final : public GunDroneAttack {
  protected:
    void SetUpWeapon() override;
};

// The bomber: drops a pooled bomb from `bombPos` that flies to the target's spot.
class BombDroneAttack final : public SupportAttack {
  public:
    engine::Handle<engine::Object> bombPos;  // where its bombs are released

  protected:
    void Fire(StateBase& target) override;
};

}  // namespace battle
