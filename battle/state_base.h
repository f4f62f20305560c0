#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace battle {

// Every damageable thing on a battlefield. All combat passes through the three virtual
// operations, so that the derived unit's own rule runs whoever the attacker is.
class StateBase : public engine::Behaviour {
  public:
    // Room for a few detected units, made with the unit: a pooled unit's first sight of another
    // in the middle of a battle allocates nothing.
    StateBase() { detected.reserve(4); }

    enum class STATE : std::int32_t { Idle = 0, Moving = 1, Combat = 2, Dead = 3 };

    STATE currentState = STATE::Idle;
    std::uint8_t type = 0;  // 1 marks a boss
    double MaxHP = 0;
    double HP = 0;
    std::int64_t def = 0;
    std::int64_t atk = 0;
    float atkSpeed = 1;  // seconds between two attacks
    float reach = 1;
    // Units inside this unit's detection volume, in order of arrival; an entry may be gone or
    // dead until the next pruning.
    std::vector<engine::Handle<StateBase>> detected;

    // Removes max(damage - def, 1) hit points, never going below 0; ignores the kind and the state.
    virtual void TakeDamage(std::int64_t damage, std::uint8_t type);
    virtual void TakeHeal(std::int64_t heal);
    virtual void Die();

    void ChangeState(STATE state) { currentState = state; }
    bool IsDead() const { return currentState == STATE::Dead; }
};

// Damage kinds: the second argument of TakeDamage.
inline constexpr std::uint8_t kNormalHit = 1;
inline constexpr std::uint8_t kCriticalHit = 2;
inline constexpr std::uint8_t kSkillHit = 3;
inline constexpr std::uint8_t kShieldBreakHit = 4;

}  // namespace battle
