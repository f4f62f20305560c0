#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace battle {

// The state of a support unit (drones, the laser turret, the base turret). Support units are not
// damageable units: nothing hits them. Moving means the unit is catching up with the soldier
// and neither aims nor fires; Dead is never set.
class DroneState : public engine::Behaviour {
  public:
    enum class STATE : std::int32_t { Idle = 0, Moving = 1, Combat = 2, Dead = 3 };

    STATE currentState = STATE::Idle;
    std::int64_t atk = 0;  // one normal hit; the healing drone's heal
    float atkSpeed = 1;    // seconds between two attacks
    float reach = 1;
    std::int64_t bombAttackDmg = 0;  // one bomb-bullet blast

    void ChangeState(STATE state) { currentState = state; }

  protected:
    void OnStart() override { currentState = STATE::Idle; }
};

// The attack drone. Its values come from the soldier's turret-setting event, which carries the
// soldier's critical-hit damage, raised once before the drone's first frame.
class AirDroneState : public DroneState {
  public:
    void SettingDrone(std::int64_t playerAtk);

  protected:
    void OnCreate() override;

  private:
    engine::Subscription onSetting_;
};

// The combat vehicle; filled the same way as the attack drone.
class TankDroneState : public DroneState {
  public:
    void SettingDrone(std::int64_t playerAtk);

  protected:
    void OnCreate() override;

  private:
    engine::Subscription onSetting_;
};

// The bomber: only its interval and reach; each bomb carries its own damage.
class BomberState : public DroneState {
  protected:
    void OnCreate() override;
};

// (2 × bomb-bullet level + 20) × the soldier's critical-hit damage, saturating.
std::int64_t BombBulletDamage(std::int64_t playerCriticalDamage);

}  // namespace battle
