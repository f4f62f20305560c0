/*
 * Provides the arithmetic and random draws that units and crates share. Integer steps clamp at the
 * type's limits, and single-precision results pass through saturating conversions. Only the
 * penetration percent reads saved state.
 */
#include "battle/combat_rules.h"

#include <limits>

#include "engine/math/checked.h"
#include "engine/math/mathf.h"
#include "engine/random.h"
#include "state/data_manager.h"

namespace battle {

std::int64_t MulDiv(std::int64_t value, std::int64_t mul, std::int64_t div) {
    // Two 64-bit factors always fit in 128 bits, so only the quotient needs clamping.
    const __int128 q = static_cast<__int128>(value) * mul / div;
    if (q > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (q < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(q);
}

std::int64_t DamageTaken(std::int64_t damage, std::int64_t def) {
    const std::int64_t taken = engine::SaturatingSub(damage, def);
    return taken < 1 ? 1 : taken;
}

// A stored 5.5 gives 55 + 200 = 255, or 555 with the helmet; a chance of 1000 or more beats every
// draw.
std::int32_t CriticalChance(float criticalPercent, bool tacticalHelmet) {
    const float perMille = criticalPercent * 10.0f;
    std::int32_t chance = engine::SaturatingAdd(engine::ToInt32Saturating(perMille), 200);
    if (tacticalHelmet) chance = engine::SaturatingAdd(chance, 300);
    return chance;
}

std::int32_t DrawCritical() {
    return engine::Rng().Range(1, 1000);
}

std::int64_t CriticalHitDamage(std::int32_t criticalDamagePercent, std::int64_t atk) {
    const float factor = static_cast<float>(criticalDamagePercent) * 0.01f;
    // Single precision holds 24 significant bits, so attack above 16,777,216 may be rounded here.
    const float damage = factor * static_cast<float>(atk);
    return engine::ToInt64Saturating(damage);
}

std::int32_t DrawChance() {
    return engine::Rng().Range(1, 10000);
}

// Bounds {50, 80} send 49 to row 0, 50 to row 1 and 80 to row 2, so the caller's table needs one
// row more than there are bounds.
std::size_t TableRow(std::span<const std::int32_t> bounds, std::int32_t roll) {
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (roll < bounds[i]) return i;
    return bounds.size();
}

// Halves go to even: 1.5 × 3 gives 4, while 1.5 × 5 gives 8.
std::int32_t ScaledPayout(float factor, std::int32_t amount) {
    return engine::ToInt32Saturating(engine::RoundHalfEven(factor * static_cast<float>(amount)));
}

float PenetrationPercent() {
    float p = state::DataManager::penetrante();
    if (state::DataManager::ownLightSword()) p += 30;
    return p;
}

std::int64_t PenetratedDefence(std::int64_t def, float penetrationPercent) {
    const float cut = penetrationPercent * static_cast<float>(def) / 100.0f;
    // The cut saturates at 32 bits, so at most 2,147,483,647 comes off however large def is.
    const std::int64_t lowered = engine::SaturatingSub(def, engine::ToInt32Saturating(cut));
    return lowered < 0 ? 0 : lowered;
}

}  // namespace battle
