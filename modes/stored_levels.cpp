/*
 * Reads stored upgrade levels through range checks, pairing each property with its own cap so that
 * callers need to know neither.
 */
#include "modes/stored_levels.h"

#include "state/stored_range.h"

namespace modes {

using state::PropertyId;

// Both bounds are allowed values, and anything outside is replaced, not clamped: with kBaseHpCap
// at 30, a stored 30 reads as 30 but 31 reads as the default.
std::int32_t StoredLevel(PropertyId id, std::int32_t cap) {
    return state::StoredWithin<std::int32_t>(id, 0, cap);
}

std::int32_t BaseHpLevel() {
    return StoredLevel(PropertyId::baseHp, kBaseHpCap);
}
std::int32_t BaseFixLevel() {
    return StoredLevel(PropertyId::baseFix, kBaseFixCap);
}
std::int32_t TurretLevel() {
    return StoredLevel(PropertyId::baseTurret, kTurretCap);
}
std::int32_t TurretDmgLevel() {
    return StoredLevel(PropertyId::baseTurretDmg, kTurretDmgCap);
}
std::int32_t TurretDelayLevel() {
    return StoredLevel(PropertyId::baseTurretDelay, kTurretDelayCap);
}
std::int32_t TurretRangeLevel() {
    return StoredLevel(PropertyId::baseTurretRange, kTurretRangeCap);
}
std::int32_t CannonDmgLevel() {
    return StoredLevel(PropertyId::baseCannonDmg, kCannonDmgCap);
}
std::int32_t CannonDelayLevel() {
    return StoredLevel(PropertyId::baseCannonDelay, kCannonDelayCap);
}
std::int32_t CannonReachLevel() {
    return StoredLevel(PropertyId::baseCannonReach, kCannonReachCap);
}
std::int32_t WeaponLabLevel() {
    return StoredLevel(PropertyId::weaponLab, kWeaponLabCap);
}

// A multiple starts at 1, so StoredLevel with its lower bound of 0 doesn't fit here.
std::int32_t DefMultiple() {
    return state::StoredWithin<std::int32_t>(PropertyId::defMultiple, kMinDefMultiple, kMaxDefMultiple);
}

std::int32_t DefEnterCount() {
    // There is no upper bound; a large count is kept.
    return state::StoredAtLeast<std::int32_t>(PropertyId::defEnterCount, 0);
}

}  // namespace modes
