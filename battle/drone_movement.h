#pragma once

#include <cstdint>

#include "battle/drone_state.h"
#include "engine/core/event.h"
#include "engine/nav/nav_agent.h"

namespace battle {

// The follow movement of the attack drone, the combat vehicle and the bomber: once a second the
// agent heads for the follow point unless the unit fights, and a unit that has fallen more than
// √150 behind its point stops fighting for 2 s at a time while it catches up.
class DroneMovement : public engine::Behaviour {
  public:
    static constexpr float kCatchUpSqrDistance = 150;

    engine::Handle<engine::Object> target;  // the follow point, set by the soldier
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<DroneState> state;
    bool IsMoving = false;
    std::int32_t originalSpd = 0;
    bool isAfterStart = false;

    void RestartCombat();
    void boostSkill();
    void boostSkillEnd();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine MoveToPlayer();
    engine::Routine CalculateDistance();

    engine::Subscription onBoost_;
};

// The healing drone's follow movement: it heads for its point once a second whatever it does,
// with no catch-up phase and no boost.
class MedicMovement : public engine::Behaviour {
  public:
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Object> target;
    bool isAfterStart = false;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Routine MoveToPlayer();
};

}  // namespace battle
