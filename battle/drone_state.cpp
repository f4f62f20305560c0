/*
 * Computes the attack values of the support units from the stored levels and owned upgrades. The
 * attack drone and the combat vehicle wait for `droneTurretSetting` and work out their values from
 * the start on every raise, so a repeated raise does not stack bonuses. The bomber needs nothing
 * from the soldier and reads its values when it is created.
 */
#include "battle/drone_state.h"

#include "battle/combat_rules.h"
#include "battle/player_state.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

// Level 5 with critical damage 1000 gives (2 × 5 + 20) × 1000 = 30,000.
std::int64_t BombBulletDamage(std::int64_t playerCriticalDamage) {
    const std::int64_t factor =
        engine::SaturatingAdd(engine::SaturatingMul<std::int64_t>(2, DataManager::bombBulletDmgNum()), 20);
    return engine::SaturatingMul(factor, playerCriticalDamage);
}

void AirDroneState::OnCreate() {
    onSetting_ = PlayerState::droneTurretSetting.Subscribe([this](std::int64_t c) { SettingDrone(c); });
}

// The bonuses multiply in turn: a base of 1000 at 50 percent is 500, then 650, 780 and 1560 with
// all three owned. `playerAtk` goes into the bomb blast alone.
void AirDroneState::SettingDrone(std::int64_t playerAtk) {
    atkSpeed = DataManager::airDroneDelay();
    atk = MulDiv(DataManager::atk(), DataManager::airDroneAtk(), 100);
    if (DataManager::ownDroneAmp()) atk = MulDiv(atk, 130, 100);
    if (DataManager::ownDroneBojo()) {
        atk = MulDiv(atk, 120, 100);
        atkSpeed -= 0.01f;
    }
    if (DataManager::ownPlasmaSuit()) atk = MulDiv(atk, 200, 100);
    reach = 12;
    bombAttackDmg = BombBulletDamage(playerAtk);
}

void TankDroneState::OnCreate() {
    onSetting_ = PlayerState::droneTurretSetting.Subscribe([this](std::int64_t c) { SettingDrone(c); });
}

void TankDroneState::SettingDrone(std::int64_t playerAtk) {
    atk = MulDiv(DataManager::atk(), DataManager::tankAtk(), 100);
    atkSpeed = DataManager::tankDelay();
    // A smaller `atkSpeed` means faster attacks, since it is an interval in seconds.
    if (DataManager::ownTankParts()) atkSpeed -= 0.2f;
    if (DataManager::ownDroneAmp()) atk = MulDiv(atk, 130, 100);
    if (DataManager::ownPlasmaSuit()) atk = MulDiv(atk, 200, 100);
    reach = 12;
    bombAttackDmg = BombBulletDamage(playerAtk);
}

void BomberState::OnCreate() {
    atkSpeed = DataManager::bombDelay();
    if (DataManager::ownLightBomb()) atkSpeed -= 1.0f;
    reach = 15;
}

}  // namespace battle
