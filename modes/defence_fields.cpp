// The defence base's classes by field name, so that scripted runs address their widgets as the
// classes name them ("DefenseManager.mysticText", "BaseUpgradeManager.hpCost").
#include "engine/core/component_types.h"
#include "modes/base_build_manager.h"
#include "modes/base_upgrade_manager.h"
#include "modes/def_in_game_ui_manager.h"
#include "modes/defense_manager.h"

namespace modes {
namespace {

// Maps field names to pointers to members for the class that runs the defence. A pointer to member
// says where a field sits in the class, not in one object, so a single table serves every
// instance. The compiler checks the pointer but not the string: a misspelt string still builds and
// simply fails to match the name a script uses. When a field is renamed, the pointer has to
// follow, and the string decides whether existing scripts keep working.
const engine::FieldTable& DefenseManagerFields() {
    // The chain of Add calls runs once, when the function is first called, and its result
    // initialises t. Later calls skip straight to the return. The language makes the first
    // initialisation of a local static safe even if two threads arrive together.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("blueRubyTowerObj", &DefenseManager::blueRubyTowerObj)
                                            .Add("cosmicStationObj", &DefenseManager::cosmicStationObj)
                                            .Add("mysticLabObj", &DefenseManager::mysticLabObj)
                                            .Add("weaponLabObj", &DefenseManager::weaponLabObj)
                                            .Add("cosmicStoreObj", &DefenseManager::cosmicStoreObj)
                                            .Add("mysticStoreObj", &DefenseManager::mysticStoreObj)
                                            .Add("maxDefLevel", &DefenseManager::maxDefLevel)
                                            .Add("baseHpText", &DefenseManager::baseHpText)
                                            .Add("baseHpSlider", &DefenseManager::baseHpSlider)
                                            .Add("enterCount", &DefenseManager::enterCount)
                                            .Add("stageText", &DefenseManager::stageText)
                                            .Add("gameSpeedText", &DefenseManager::gameSpeedText)
                                            .Add("baseUI", &DefenseManager::baseUI)
                                            .Add("defenseUI", &DefenseManager::defenseUI)
                                            .Add("cantEnter", &DefenseManager::cantEnter)
                                            .Add("respawnCount", &DefenseManager::respawnCount)
                                            .Add("respawnText", &DefenseManager::respawnText)
                                            .Add("playerRespawnPos", &DefenseManager::playerRespawnPos)
                                            .Add("tenToggle", &DefenseManager::tenToggle)
                                            .Add("boostUpBtn", &DefenseManager::boostUpBtn)
                                            .Add("boostDownBtn", &DefenseManager::boostDownBtn)
                                            .Add("boostText", &DefenseManager::boostText)
                                            .Add("mysticText", &DefenseManager::mysticText)
                                            .Add("rubyText", &DefenseManager::rubyText)
                                            .Add("titaniumText", &DefenseManager::titaniumText)
                                            .Add("playerObj", &DefenseManager::playerObj)
                                            .Add("baseObj", &DefenseManager::baseObj)
                                            .Add("spawnPos", &DefenseManager::spawnPos)
                                            .Add("baseTurret", &DefenseManager::baseTurret)
                                            .Add("baseCannon", &DefenseManager::baseCannon);
    // Returning a reference to the local static is sound because it lives until the program ends.
    // The same line on an ordinary local would leave the caller with a dangling reference.
    return t;
}

// Covers the HUD's four buttons and fifteen texts. The held instance is absent because it is a
// static member, which has no pointer to member. Some names are also used by other classes:
// rubyText exists in DefenseManager too, so the class part of the path decides which widget is
// meant. What a script reads here is the text of the last refresh, not the balance itself; after
// steel changes, steelText keeps its old number until UpdateSteelText runs.
const engine::FieldTable& HudFields() {
    // Some names differ from what the widget shows: stoneText carries the mystic ticket balance,
    // while turretAs and cannonAs carry delays in which a smaller number means faster fire.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("vibeOnBtn", &DefInGameUIManager::vibeOnBtn)
                                            .Add("vibeOffBtn", &DefInGameUIManager::vibeOffBtn)
                                            .Add("muteOnBtn", &DefInGameUIManager::muteOnBtn)
                                            .Add("muteOffBtn", &DefInGameUIManager::muteOffBtn)
                                            .Add("baseHp", &DefInGameUIManager::baseHp)
                                            .Add("baseFix", &DefInGameUIManager::baseFix)
                                            .Add("ownTurret", &DefInGameUIManager::ownTurret)
                                            .Add("turretAtk", &DefInGameUIManager::turretAtk)
                                            .Add("turretAs", &DefInGameUIManager::turretAs)
                                            .Add("turretRange", &DefInGameUIManager::turretRange)
                                            .Add("cannonAtk", &DefInGameUIManager::cannonAtk)
                                            .Add("cannonAs", &DefInGameUIManager::cannonAs)
                                            .Add("cannonReach", &DefInGameUIManager::cannonReach)
                                            .Add("crystalText", &DefInGameUIManager::crystalText)
                                            .Add("cosmicText", &DefInGameUIManager::cosmicText)
                                            .Add("rubyText", &DefInGameUIManager::rubyText)
                                            .Add("blueRubyText", &DefInGameUIManager::blueRubyText)
                                            .Add("stoneText", &DefInGameUIManager::stoneText)
                                            .Add("steelText", &DefInGameUIManager::steelText);
    // The table holds no widget handles of its own, so it stays valid when the scene and its HUD
    // are replaced; the handles are found in whichever object the pointers are applied to.
    return t;
}

// Lists the building panel's model and widget handles. The language flag, english, is left out, so
// it cannot be reached by name through this table. The entries are not of one type: weaponLabObj
// is a mesh renderer handle where the other single models are object handles, and the two store
// models are vectors of object handles. Six model names, from blueRubyTowerObj to weaponLabObj,
// also appear in DefenseManager's table, and again the class name keeps them apart.
const engine::FieldTable& BuildFields() {
    // Strings repeat the members letter for letter, including comsicStoreMax and the capital in
    // CurrentCosmicStationUp. Tidying the spelling in a string alone would break scripts that use
    // the name as it stands, so the member, the string and the scripts have to change together.
    static const engine::FieldTable t =
        engine::FieldTable()
            .Add("blueRubyTowerObj", &BaseBuildManager::blueRubyTowerObj)
            .Add("cosmicStationObj", &BaseBuildManager::cosmicStationObj)
            .Add("mysticLabObj", &BaseBuildManager::mysticLabObj)
            .Add("cosmicStoreObj", &BaseBuildManager::cosmicStoreObj)
            .Add("mysticStoreObj", &BaseBuildManager::mysticStoreObj)
            .Add("weaponLabObj", &BaseBuildManager::weaponLabObj)
            .Add("ownBlueText", &BaseBuildManager::ownBlueText)
            .Add("ownBlueImg", &BaseBuildManager::ownBlueImg)
            .Add("towerUpImg", &BaseBuildManager::towerUpImg)
            .Add("towerUpText", &BaseBuildManager::towerUpText)
            .Add("towerUpCost", &BaseBuildManager::towerUpCost)
            .Add("currentTowerUp", &BaseBuildManager::currentTowerUp)
            .Add("ownCosmicStationText", &BaseBuildManager::ownCosmicStationText)
            .Add("ownCosmicStationImg", &BaseBuildManager::ownCosmicStationImg)
            .Add("cosmicStationUpImg", &BaseBuildManager::cosmicStationUpImg)
            .Add("cosmicStationUpMax", &BaseBuildManager::cosmicStationUpMax)
            .Add("CurrentCosmicStationUp", &BaseBuildManager::CurrentCosmicStationUp)
            .Add("cosmicStationUpCost", &BaseBuildManager::cosmicStationUpCost)
            .Add("ownMysticLabImg", &BaseBuildManager::ownMysticLabImg)
            .Add("ownMysticLabText", &BaseBuildManager::ownMysticLabText)
            .Add("mysticLabUpImg", &BaseBuildManager::mysticLabUpImg)
            .Add("mysticLabUpMax", &BaseBuildManager::mysticLabUpMax)
            .Add("currentMysticLabUp", &BaseBuildManager::currentMysticLabUp)
            .Add("mysticLabUpCost", &BaseBuildManager::mysticLabUpCost)
            .Add("cosmicStoreImg", &BaseBuildManager::cosmicStoreImg)
            .Add("comsicStoreMax", &BaseBuildManager::comsicStoreMax)
            .Add("currentCosmicStore", &BaseBuildManager::currentCosmicStore)
            .Add("cosmicStoreCost", &BaseBuildManager::cosmicStoreCost)
            .Add("mysticStoreImg", &BaseBuildManager::mysticStoreImg)
            .Add("mysticStoreMax", &BaseBuildManager::mysticStoreMax)
            .Add("currentMysticStore", &BaseBuildManager::currentMysticStore)
            .Add("mysticStoreCost", &BaseBuildManager::mysticStoreCost)
            .Add("weaponLabImg", &BaseBuildManager::weaponLabImg)
            .Add("weaponLabDone", &BaseBuildManager::weaponLabDone)
            .Add("currentWeaponLab", &BaseBuildManager::currentWeaponLab)
            .Add("weaponLabCost", &BaseBuildManager::weaponLabCost);
    // Member functions do not belong in this table. Handlers such as BuildBlueTower are reached
    // through the class's Methods(), so a new button needs an entry there, while a new widget
    // needs one here.
    return t;
}

// Lists the upgrade panel's widgets line by line, leaving out the english flag. Each group runs in
// one order: current value, price, cap marker, title, description, highest value, picture. The
// cannon's own group has no current value and no highest value, since it is bought once. The
// marker and the highest value are easily confused: maxHpText is the marker that ShowMarker
// enables at the cap, while hpMaxExp is the fixed text such as "Max : 1000".
const engine::FieldTable& UpgradeFields() {
    // When a text can be read matters. Prices are written each time the panel is enabled, current
    // values first in OnStart, and both again after a purchase, so before the panel has opened the
    // widgets hold whatever the scene gave them. With hit points at level 3, hpCost then reads 160
    // and currentHpText shows 190.
    static const engine::FieldTable t =
        engine::FieldTable()
            .Add("currentHpText", &BaseUpgradeManager::currentHpText)
            .Add("hpCost", &BaseUpgradeManager::hpCost)
            .Add("maxHpText", &BaseUpgradeManager::maxHpText)
            .Add("hpUpTitle", &BaseUpgradeManager::hpUpTitle)
            .Add("upgradeHpText", &BaseUpgradeManager::upgradeHpText)
            .Add("hpMaxExp", &BaseUpgradeManager::hpMaxExp)
            .Add("hpImg", &BaseUpgradeManager::hpImg)
            .Add("currentFixText", &BaseUpgradeManager::currentFixText)
            .Add("fixCost", &BaseUpgradeManager::fixCost)
            .Add("maxFixText", &BaseUpgradeManager::maxFixText)
            .Add("fixUpTitle", &BaseUpgradeManager::fixUpTitle)
            .Add("upgradeFixText", &BaseUpgradeManager::upgradeFixText)
            .Add("fixMaxExp", &BaseUpgradeManager::fixMaxExp)
            .Add("fixImg", &BaseUpgradeManager::fixImg)
            .Add("currentTurretText", &BaseUpgradeManager::currentTurretText)
            .Add("turretCost", &BaseUpgradeManager::turretCost)
            .Add("maxTurretText", &BaseUpgradeManager::maxTurretText)
            .Add("buyTurretTitle", &BaseUpgradeManager::buyTurretTitle)
            .Add("buyTurretText", &BaseUpgradeManager::buyTurretText)
            .Add("turretMaxExp", &BaseUpgradeManager::turretMaxExp)
            .Add("buyTurretImg", &BaseUpgradeManager::buyTurretImg)
            .Add("currentAtkText", &BaseUpgradeManager::currentAtkText)
            .Add("atkCost", &BaseUpgradeManager::atkCost)
            .Add("maxAtkText", &BaseUpgradeManager::maxAtkText)
            .Add("turretAtkUpTitle", &BaseUpgradeManager::turretAtkUpTitle)
            .Add("upgradeAtkText", &BaseUpgradeManager::upgradeAtkText)
            .Add("turretAtkMaxExp", &BaseUpgradeManager::turretAtkMaxExp)
            .Add("atkImg", &BaseUpgradeManager::atkImg)
            .Add("currentAsText", &BaseUpgradeManager::currentAsText)
            .Add("asCost", &BaseUpgradeManager::asCost)
            .Add("maxASText", &BaseUpgradeManager::maxASText)
            .Add("turretAsUpTitle", &BaseUpgradeManager::turretAsUpTitle)
            .Add("upgradeAtkSpeedText", &BaseUpgradeManager::upgradeAtkSpeedText)
            .Add("turretAsMaxExp", &BaseUpgradeManager::turretAsMaxExp)
            .Add("imageAS", &BaseUpgradeManager::imageAS)
            .Add("currentRangeText", &BaseUpgradeManager::currentRangeText)
            .Add("rangeCost", &BaseUpgradeManager::rangeCost)
            .Add("maxRangeText", &BaseUpgradeManager::maxRangeText)
            .Add("turretRangeUpTitle", &BaseUpgradeManager::turretRangeUpTitle)
            .Add("upgradeAtkRangeText", &BaseUpgradeManager::upgradeAtkRangeText)
            .Add("turretRangeMaxExp", &BaseUpgradeManager::turretRangeMaxExp)
            .Add("imageRange", &BaseUpgradeManager::imageRange)
            .Add("cannonCost", &BaseUpgradeManager::cannonCost)
            .Add("maxCannon", &BaseUpgradeManager::maxCannon)
            .Add("cannonTitle", &BaseUpgradeManager::cannonTitle)
            .Add("buyCannonText", &BaseUpgradeManager::buyCannonText)
            .Add("cannonImg", &BaseUpgradeManager::cannonImg)
            .Add("currentCannonAtk", &BaseUpgradeManager::currentCannonAtk)
            .Add("cannonAtkCost", &BaseUpgradeManager::cannonAtkCost)
            .Add("maxCannonAtk", &BaseUpgradeManager::maxCannonAtk)
            .Add("cannonUpTitle", &BaseUpgradeManager::cannonUpTitle)
            .Add("cannonAtkUpText", &BaseUpgradeManager::cannonAtkUpText)
            .Add("cannonUpMaxExp", &BaseUpgradeManager::cannonUpMaxExp)
            .Add("cannonAtkImg", &BaseUpgradeManager::cannonAtkImg)
            .Add("currentCannonAs", &BaseUpgradeManager::currentCannonAs)
            .Add("cannonAsCost", &BaseUpgradeManager::cannonAsCost)
            .Add("maxCannonAs", &BaseUpgradeManager::maxCannonAs)
            .Add("cannonDelayTitle", &BaseUpgradeManager::cannonDelayTitle)
            .Add("cannonAsText", &BaseUpgradeManager::cannonAsText)
            .Add("cannonDelayMaxExp", &BaseUpgradeManager::cannonDelayMaxExp)
            .Add("cannonAsImg", &BaseUpgradeManager::cannonAsImg)
            .Add("currentCannonReach", &BaseUpgradeManager::currentCannonReach)
            .Add("cannonReachCost", &BaseUpgradeManager::cannonReachCost)
            .Add("maxCannonReach", &BaseUpgradeManager::maxCannonReach)
            .Add("cannonReachTitle", &BaseUpgradeManager::cannonReachTitle)
            .Add("cannonReachText", &BaseUpgradeManager::cannonReachText)
            .Add("cannonReachMaxExp", &BaseUpgradeManager::cannonReachMaxExp)
            .Add("cannonReachImg", &BaseUpgradeManager::cannonReachImg)
            .Add("baseUpgradeTitle", &BaseUpgradeManager::baseUpgradeTitle);
    // The purchase code in kLines reaches four widgets of each line through the same kind of
    // pointer but does not use this table. A new line therefore needs its row there and its names
    // here, and forgetting one does not stop the other from compiling.
    return t;
}

}  // namespace

// Each registration ties together a class, the name that scripts use for it and the function that
// supplies its fields. The function is passed by address, which does not call it, so naming it
// here builds no table. The four functions have the same type, so pairing a class with a
// neighbour's function is not something their signatures would reveal; check the pair by eye when
// adding a class. The functions sit in an unnamed namespace, so other source files cannot name
// them and these lines are their way out.
QX_COMPONENT_TYPE(DefenseManager, "DefenseManager", &DefenseManagerFields);
// Scripts must use the class name in the string; HudFields is just a local function name and is
// not part of a path.
QX_COMPONENT_TYPE(DefInGameUIManager, "DefInGameUIManager", &HudFields);
// This table and the next share no field names, but both panels spend the same steel balance, so a
// script that buys in one changes what the other can afford.
QX_COMPONENT_TYPE(BaseBuildManager, "BaseBuildManager", &BuildFields);
// A path such as "BaseUpgradeManager.cannonAtkCost" takes its first half from this string and its
// second from the field table. Changing either string changes the path, even when the C++ names
// stay the same.
QX_COMPONENT_TYPE(BaseUpgradeManager, "BaseUpgradeManager", &UpgradeFields);

}  // namespace modes
