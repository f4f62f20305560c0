// The widgets of the lobby's panels by field name, so that scripted runs address them
// as the screens name them ("QuestManager.timeLabel", "QuestManager.rewardBtn[3]").
#include "engine/core/component_types.h"
#include "lobby/daily_reward.h"
#include "lobby/quest_manager.h"
#include "lobby/special_item_manager.h"
#include "lobby/upgrade_manager.h"

namespace lobby {
namespace {

// Pairs each script name with a pointer to member, so the table describes the type and a lookup
// still needs a live QuestManager to reach a widget. rewardBtn is entered once under its plain
// name; an index such as "[3]" is no part of the table, so a longer row of buttons needs no new
// entry.
const engine::FieldTable& QuestManagerFields() {
    // Built on the first call and shared by later ones. A function-local static is ready whenever
    // it is asked for, even while the statics of another source file are still being set up.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("questTitle", &QuestManager::questTitle)
                                            .Add("achieveArr", &QuestManager::achieveArr)
                                            .Add("rewardBtn", &QuestManager::rewardBtn)
                                            .Add("getText", &QuestManager::getText)
                                            .Add("timeLabel", &QuestManager::timeLabel)
                                            .Add("resetBtn", &QuestManager::resetBtn)
                                            .Add("resetText", &QuestManager::resetText)
                                            .Add("resetCoolText", &QuestManager::resetCoolText);
    // The reference stays valid until the program's statics are destroyed, so a caller may keep it
    // without copying the table.
    return t;
}

// timeLabel and getText also appear in the quest table. Names have to be unique only within one
// type, because each type has a table of its own.
const engine::FieldTable& DailyRewardFields() {
    // The member addresses are taken outside the class, so a widget listed here must be accessible
    // from this function; making one private stops the build.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("timeLabel", &DailyReward::timeLabel)
                                            .Add("timerButton", &DailyReward::timerButton)
                                            .Add("getText", &DailyReward::getText)
                                            .Add("adText", &DailyReward::adText)
                                            .Add("activeText", &DailyReward::activeText)
                                            .Add("adBtn", &DailyReward::adBtn)
                                            .Add("adBtnText", &DailyReward::adBtnText)
                                            .Add("cosmicText", &DailyReward::cosmicText)
                                            .Add("blueText", &DailyReward::blueText);
    return t;
}

// The compiler checks only the member half of an entry. Removing a member breaks the build here,
// while a mistyped string compiles and shows up only when a script asks for the name.
const engine::FieldTable& UpgradeManagerFields() {
    using U = UpgradeManager;
    // The strings are what scripts depend on. If a member is renamed, keeping its string as it is
    // leaves existing scripts working.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("upgradeHpText", &U::upgradeHpText)
                                            .Add("upgradeDefText", &U::upgradeDefText)
                                            .Add("upgradeAtkText", &U::upgradeAtkText)
                                            .Add("upgradeAtkSpeedText", &U::upgradeAtkSpeedText)
                                            .Add("maxASText", &U::maxASText)
                                            .Add("upgradeAtkRangeText", &U::upgradeAtkRangeText)
                                            .Add("maxRangeText", &U::maxRangeText)
                                            .Add("upgradeSpeedText", &U::upgradeSpeedText)
                                            .Add("maxSpdText", &U::maxSpdText)
                                            .Add("atkBtn", &U::atkBtn)
                                            .Add("defBtn", &U::defBtn)
                                            .Add("hpBtn", &U::hpBtn)
                                            .Add("speedBtn", &U::speedBtn)
                                            .Add("asBtn", &U::asBtn)
                                            .Add("rangeBtn", &U::rangeBtn)
                                            .Add("tenToggle", &U::tenToggle);
    return t;
}

// The shop's ownership and MAX marks, which it switches on.
const engine::FieldTable& SpecialItemManagerFields() {
    using S = SpecialItemManager;
    // The spelling differs from mark to mark, with "ownHealKit" beside "owningPistol", and a
    // script must use the exact one listed. A new mark needs its own line to be reachable through
    // this table.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("ownArmorText", &S::ownArmorText)
                                            .Add("ownBootText", &S::ownBootText)
                                            .Add("ownGunText", &S::ownGunText)
                                            .Add("ownAmpText", &S::ownAmpText)
                                            .Add("criPercentMaxText", &S::criPercentMaxText)
                                            .Add("penetranteMaxText", &S::penetranteMaxText)
                                            .Add("owningHelmet", &S::owningHelmet)
                                            .Add("owningLightSword", &S::owningLightSword)
                                            .Add("owningDroneAmp", &S::owningDroneAmp)
                                            .Add("owningMechBoots", &S::owningMechBoots)
                                            .Add("owningMechSuit", &S::owningMechSuit)
                                            .Add("owningMissileBojo", &S::owningMissileBojo)
                                            .Add("ownHealKit", &S::ownHealKit)
                                            .Add("owningPistol", &S::owningPistol)
                                            .Add("owningRifle", &S::owningRifle)
                                            .Add("owningTankParts", &S::owningTankParts)
                                            .Add("owningLightBomb", &S::owningLightBomb)
                                            .Add("ownHealAmp", &S::ownHealAmp)
                                            .Add("owningMechPistol", &S::owningMechPistol)
                                            .Add("owningMechRifle", &S::owningMechRifle)
                                            .Add("owningDroneBojo", &S::owningDroneBojo)
                                            .Add("ownHealingRifle", &S::ownHealingRifle);
    return t;
}

}  // namespace

// Ties the class, its script name and its table function together. The function is passed by
// address, so the argument itself builds no table. The table functions sit in the unnamed
// namespace and cannot be named from another source file, which is why the registrations belong
// here.
QX_COMPONENT_TYPE(UpgradeManager, "UpgradeManager", &UpgradeManagerFields);
// The string is the part before the dot in "QuestManager.timeLabel" and the table supplies the
// part after it. This is what tells that label from "DailyReward.timeLabel".
QX_COMPONENT_TYPE(QuestManager, "QuestManager", &QuestManagerFields);
QX_COMPONENT_TYPE(DailyReward, "DailyReward", &DailyRewardFields);
QX_COMPONENT_TYPE(SpecialItemManager, "SpecialItemManager", &SpecialItemManagerFields);

}  // namespace lobby
