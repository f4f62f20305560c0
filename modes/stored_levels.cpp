#include "modes/stored_levels.h"

#include "state/data_manager.h"

namespace modes {

using state::DataManager;

std::int32_t BaseHpLevel() {
    return LevelWithin(DataManager::baseHp(), kBaseHpCap);
}
std::int32_t BaseFixLevel() {
    return LevelWithin(DataManager::baseFix(), kBaseFixCap);
}
std::int32_t TurretLevel() {
    return LevelWithin(DataManager::baseTurret(), kTurretCap);
}
std::int32_t TurretDmgLevel() {
    return LevelWithin(DataManager::baseTurretDmg(), kTurretDmgCap);
}
std::int32_t TurretDelayLevel() {
    return LevelWithin(DataManager::baseTurretDelay(), kTurretDelayCap);
}
std::int32_t TurretRangeLevel() {
    return LevelWithin(DataManager::baseTurretRange(), kTurretRangeCap);
}
std::int32_t CannonDmgLevel() {
    return LevelWithin(DataManager::baseCannonDmg(), kCannonDmgCap);
}
std::int32_t CannonDelayLevel() {
    return LevelWithin(DataManager::baseCannonDelay(), kCannonDelayCap);
}
std::int32_t CannonReachLevel() {
    return LevelWithin(DataManager::baseCannonReach(), kCannonReachCap);
}
std::int32_t WeaponLabLevel() {
    return LevelWithin(DataManager::weaponLab(), kWeaponLabCap);
}
std::int32_t DefMultiple() {
    return MultipleWithin(DataManager::defMultiple());
}

std::int32_t DefEnterCount() {
    const std::int32_t n = DataManager::defEnterCount();
    return n < 0 ? 0 : n;
}

}  // namespace modes
