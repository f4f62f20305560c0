#pragma once

#include <cstdint>

#include "battle/state_base.h"

namespace modes {

// The defended base: its hit points from the upgrade level, a fixed loss per hit whatever the
// blow, a repair every second, and at 0 the end of the battle: the game-over panel and a frozen
// world.
class DefenseBaseState final : public battle::StateBase {
  public:
    static constexpr double kLossPerHit = 5;

    std::int32_t baseFixAmount = 0;  // hit points repaired per second

    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void Die() override;
    bool IsFullHP() const { return MaxHP == HP; }

    // 30 × level + 100.
    static std::int32_t MaxHpOfLevel(std::int32_t level);

  protected:
    void OnEnable() override;

  private:
    engine::Routine FixBase();
    void ShowHp() const;
};

}  // namespace modes
