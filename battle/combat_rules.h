#pragma once

#include <cstdint>
#include <span>

namespace battle {

// The rules more than one unit applies inline: damage floor, critical chance and damage,
// chance rolls and defence penetration. Products the design leaves unbounded saturate.

// value × mul / div: the product held exactly, the quotient truncated toward zero and then
// saturated to 64 bits, so a stat step "× 130 / 100" never wraps. `div` must not be 0.
std::int64_t MulDiv(std::int64_t value, std::int64_t mul, std::int64_t div);

// max(damage - def, 1), in 64 bits.
std::int64_t DamageTaken(std::int64_t damage, std::int64_t def);

// Per mille: stored percent × 10 (single precision, truncated) + 200, + 300 with the helmet.
std::int32_t CriticalChance(float criticalPercent, bool tacticalHelmet);
// A draw from 1 to 999.
std::int32_t DrawCritical();
constexpr bool IsCritical(std::int32_t draw, std::int32_t chance) {
    return draw < chance;
}
// (percent × 0.01) × attack in single precision, truncated to 64 bits.
std::int64_t CriticalHitDamage(std::int32_t criticalDamagePercent, std::int64_t atk);

// A draw from 1 to 9999.
std::int32_t DrawChance();
// A single drop with a chance per 10,000.
constexpr bool DropPays(std::int32_t chance, std::int32_t roll) {
    return chance >= roll;
}
// A fixed threshold (a crate chance) pays strictly below.
constexpr bool ThresholdPays(std::int32_t threshold, std::int32_t roll) {
    return roll < threshold;
}
// The first row whose cumulative bound is above the roll; the row after the last bound takes
// every roll left.
std::size_t TableRow(std::span<const std::int32_t> bounds, std::int32_t roll);

// The nearest integer to factor × amount in single precision, a half going to the even side
// (payout multipliers of buildings and events).
std::int32_t ScaledPayout(float factor, std::int32_t amount);

// The soldier's penetration percent: stored, plus 30 with the light sword.
float PenetrationPercent();
// def − (p × def / 100 in single precision, truncated to 32 bits), never below 0.
std::int64_t PenetratedDefence(std::int64_t def, float penetrationPercent);

}  // namespace battle
