/*
 * Base combat rules: damage stops at 0 without calling Die, and healing and dying are left to
 * overrides.
 */
#include "battle/state_base.h"

#include "battle/combat_rules.h"

namespace battle {

void StateBase::TakeDamage(std::int64_t damage, std::uint8_t) {
    HP -= static_cast<double>(DamageTaken(damage, def));
    if (HP <= 0) HP = 0;
}

void StateBase::TakeHeal(std::int64_t) {}

void StateBase::Die() {}

}  // namespace battle
