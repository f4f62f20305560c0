/*
 * Rewrites the lobby's stat texts that belong to one ownership flag, reading each number from
 * DataManager at that moment and handing it to the matching update method of MainUIManager.
 * Nothing is calculated or stored here, so the flag and the stats must already be up to date in
 * DataManager when the call is made.
 */
#include "lobby/main_ui_manager.h"
#include "state/data_manager.h"

namespace lobby {

using state::DataManager;
using state::PropertyId;

// Flags that share a case group refresh exactly the same texts, so a new flag fits an existing
// group only when it needs that whole set.
void MainUIManager::UpdateTextsShowingFlag(PropertyId flag) {
    switch (flag) {
        case PropertyId::ownMechRifle:
        case PropertyId::ownAmp:
        case PropertyId::ownCommanderRifle:
            UpdateAtkText(DataManager::atk());
            break;
        case PropertyId::ownArmor:
        case PropertyId::ownMechSuit:
            UpdateDefText(DataManager::def());
            break;
        case PropertyId::ownGun:
            UpdateAtkSpeedText(DataManager::atkSpeed());
            break;
        case PropertyId::ownBoots:
            UpdateWalkSpdText(DataManager::walkSpd());
            break;
        case PropertyId::ownHelmet:
            UpdateCriticalPercent(DataManager::criticalPercent());
            break;
        case PropertyId::ownMechPistol:
        case PropertyId::ownPistol:
        case PropertyId::ownGeneralRifle:
        case PropertyId::ownPlasmaRifle:
            UpdateCriticalDmg(DataManager::criticalDamage());
            break;
        case PropertyId::ownLightSword:
            UpdatePenetrantePercent(DataManager::penetrante());
            break;
        // Both flags also multiply the drone, tank and bomber damage in LABManager's previews,
        // which is why three attack texts are refreshed together.
        case PropertyId::ownDroneAmp:
        case PropertyId::ownPlasmaSuit:
            UpdateCurrentDroneAtk(DataManager::airDroneAtk());
            UpdateCurrentTankAtk(DataManager::tankAtk());
            UpdateCurrentBomberAtk(DataManager::bombAtk());
            break;
        case PropertyId::ownDroneBojo:
            UpdateCurrentDroneAtk(DataManager::airDroneAtk());
            UpdateCurrentDroneAS(DataManager::airDroneDelay());
            break;
        case PropertyId::ownMissileBojo:
            UpdateCurrentBomberAtk(DataManager::bombAtk());
            UpdateCurrentBomberRange(DataManager::bombRange());
            break;
        case PropertyId::ownHealAmp:
        case PropertyId::ownHealKit:
            UpdateCurrentMedicHeal(DataManager::medicHeal());
            break;
        case PropertyId::ownTankParts:
            UpdateCurrentTankAS(DataManager::tankDelay());
            break;
        case PropertyId::ownLightBomb:
            UpdateCurrentBomberAS(DataManager::bombDelay());
            break;
        // A property without a case of its own leaves the texts as they are.
        default:
            break;
    }
}

}  // namespace lobby
