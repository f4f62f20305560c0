/*
 * Builds the hidden skill shop with its pictures, labels and buttons, all direct children of one
 * panel. Most widgets come from tables that pair a member of the shop component with an object
 * name; a loop creates the widget and stores it in that member. The operation buttons are not
 * stored, only bound to the component by method name. What is set here is the starting state:
 * owned and maximum labels disabled, costs and values blank, for the component to update later.
 */
#include <initializer_list>
#include <utility>

#include "lobby/skill_store_manager.h"
#include "scenes/lobby/shop_panels.h"
#include "scenes/lobby/shop_widgets.h"
#include "scenes/scene_parts.h"

namespace scenes {
using namespace shops;

namespace {
using M = lobby::SkillStoreManager;
}

// The skill shop. Its buttons are bound here by operation name and carry that name.
engine::Object* BuildSkillStorePanel(engine::World& world, engine::Transform& canvas) {
    // The panel is inactive when the component is added, so the component's creation steps wait
    // until the first opening, by which time the fields below are filled. Activating the panel
    // earlier would let them run against unset widgets.
    engine::Object* root = progress::HiddenPanel(world, "SkillStoreManager", canvas);
    auto* m = root->AddComponent<M>();
    engine::Transform& t = root->transform();

    // Each entry holds a pointer to a member and the object's name, so {&M::freqImg, "freqImg"}
    // amounts to m->freqImg = AddImage(world, "freqImg", t). The compiler checks that the member
    // exists and has the right type, but not that the string agrees with it. A new picture field
    // needs an entry here, or it is left without a widget.
    for (auto [field, name] : std::initializer_list<std::pair<M::ImageRef M::*, const char*>>{
             {&M::ownBombBulletImg, "ownBombBulletImg"},
             {&M::ownBoosterImg, "ownBoosterImg"},
             {&M::ownDroneBulletImg, "ownDroneBulletImg"},
             {&M::droneFreqImg, "droneFreqImg"},
             {&M::ownTankBombImg, "ownTankBombImg"},
             {&M::tankBombFreqImg, "tankBombFreqImg"},
             {&M::freqImg, "freqImg"},
             {&M::boostSpdImg, "boostSpdImg"},
             {&M::BoostCoolImg, "BoostCoolImg"},
             {&M::ownTurretImg, "ownTurretImg"},
             {&M::turretCoolImg, "turretCoolImg"},
             {&M::turretDurationImg, "turretDurationImg"},
             {&M::turretDelayImg, "turretDelayImg"},
             {&M::ownHealImg, "ownHealImg"},
             {&M::healAmountImg, "healAmountImg"},
             {&M::healtCoolImg, "healtCoolImg"},
             {&M::healDurationImg, "healDurationImg"},
             {&M::ownSatelliteImg, "ownSatelliteImg"},
             {&M::satelliteDmgImg, "satelliteDmgImg"},
             {&M::satelliteCoolImg, "satelliteCoolImg"}})
        m->*field = AddImage(world, name, t);

    // Labels that code enables start disabled, with the words the screen is authored with.
    for (auto [field, name] : std::initializer_list<std::pair<M::TextRef M::*, const char*>>{
             {&M::ownBombBulletText, "ownBombBulletText"},
             {&M::ownDroneBulletText, "ownDroneBulletText"},
             {&M::ownTankBulletText, "ownTankBulletText"},
             {&M::ownBoostText, "ownBoostText"},
             {&M::ownTurretText, "ownTurretText"},
             {&M::ownHealText, "ownHealText"},
             {&M::ownSatellite, "ownSatellite"}})
        m->*field = AddOffLabel(world, name, t, "보유중");
    // Thirteen maximum labels face fifteen upgrade operations: bomb damage and turret damage have
    // none. Like the owned labels they share one text, so only the shop's enabling of a label
    // tells the player which upgrade has reached its end.
    for (auto [field, name] : std::initializer_list<std::pair<M::TextRef M::*, const char*>>{
             {&M::maxBoostSpd, "maxBoostSpd"},
             {&M::maxBoostCool, "maxBoostCool"},
             {&M::maxBombFreq, "maxBombFreq"},
             {&M::maxDroneFreq, "maxDroneFreq"},
             {&M::maxTankFreq, "maxTankFreq"},
             {&M::maxTurretCool, "maxTurretCool"},
             {&M::maxTurretDuration, "maxTurretDuration"},
             {&M::maxTurretDelay, "maxTurretDelay"},
             {&M::maxHealAmount, "maxHealAmount"},
             {&M::maxHealCool, "maxHealCool"},
             {&M::maxHealDuration, "maxHealDuration"},
             {&M::maxSatelliteDmg, "maxSatelliteDmg"},
             {&M::maxSatelliteCool, "maxSatelliteCool"}})
        m->*field = AddOffLabel(world, name, t, "최대");

    // These labels start enabled but blank, so they show nothing until the shop writes to them.
    // The table holds thirteen "next" texts, fifteen costs and fifteen current values; the two
    // "next" texts for the boost are left out because they need words from the start.
    for (auto [field, name] : std::initializer_list<std::pair<M::TextRef M::*, const char*>>{
             {&M::nextBombDmg, "nextBombDmg"},
             {&M::nextBombFreq, "nextBombFreq"},
             {&M::nextDroneFreq, "nextDroneFreq"},
             {&M::nextTankFreq, "nextTankFreq"},
             {&M::nextTurretDmg, "nextTurretDmg"},
             {&M::nextTurretCool, "nextTurretCool"},
             {&M::nextTurretDuration, "nextTurretDuration"},
             {&M::nextTurretDelay, "nextTurretDelay"},
             {&M::nextHealAmount, "nextHealAmount"},
             {&M::nextHealCool, "nextHealCool"},
             {&M::nextHealDuration, "nextHealDuration"},
             {&M::nextSatelliteDmg, "nextSatelliteDmg"},
             {&M::nextSatelliteCool, "nextSatelliteCool"},
             {&M::bombDmgCost, "bombDmgCost"},
             {&M::bombFreqCost, "bombFreqCost"},
             {&M::droneFreqCost, "droneFreqCost"},
             {&M::tankFreqCost, "tankFreqCost"},
             {&M::boostSpdCost, "boostSpdCost"},
             {&M::boostCoolCost, "boostCoolCost"},
             {&M::turretDmgCost, "turretDmgCost"},
             {&M::turretCoolCost, "turretCoolCost"},
             {&M::turretDurationCost, "turretDurationCost"},
             {&M::turretDelayCost, "turretDelayCost"},
             {&M::healAmountCost, "healAmountCost"},
             {&M::healCoolCost, "healCoolCost"},
             {&M::healDurationCost, "healDurationCost"},
             {&M::satelliteDmgCost, "satelliteDmgCost"},
             {&M::satelliteCoolCost, "satelliteCoolCost"},
             {&M::crtBombDmg, "crtBombDmg"},
             {&M::crtBombFreq, "crtBombFreq"},
             {&M::crtDroneFreq, "crtDroneFreq"},
             {&M::crtTankFreq, "crtTankFreq"},
             {&M::crtBoostSpd, "crtBoostSpd"},
             {&M::crtBoostCool, "crtBoostCool"},
             {&M::crtTurretDmgText, "crtTurretDmgText"},
             {&M::crtTurretCoolText, "crtTurretCoolText"},
             {&M::crtTurretDurationText, "crtTurretDurationText"},
             {&M::crtTurretDelayText, "crtTurretDelayText"},
             {&M::crtHealText, "crtHealText"},
             {&M::crtHealCoolText, "crtHealCoolText"},
             {&M::crtHealDurationText, "crtHealDurationText"},
             {&M::crtSatelliteDmgText, "crtSatelliteDmgText"},
             {&M::crtSatelliteCoolText, "crtSatelliteCoolText"}})
        m->*field = progress::AddText(world, name, t, "");
    // Code writes only the English forms of the two boost announcements.
    m->nextBoostSpd = progress::AddText(world, "nextBoostSpd", t, "부스터 이동속도 10% 증가");
    // Kept apart from the table above, whose loop would leave the label blank, with nothing to
    // fill in the Korean wording afterwards.
    m->nextBoostCool = progress::AddText(world, "nextBoostCool", t, "부스터 재사용 대기시간 1초 감소");

    // Seven purchases, as many as there are owned labels, then fifteen upgrades, as many as there
    // are cost labels. The string serves as both object name and method name, so its spelling must
    // be exactly that of the method in the shop component; a rename there has to be repeated here,
    // as the compiler does not compare them.
    for (const char* operation : {"BuyBombBullet",
                                  "BuyDroneBombBullet",
                                  "BuyTankBombBullet",
                                  "BuyBoost",
                                  "BuyTurret",
                                  "BuyHealIntense",
                                  "BuySatellite",
                                  "UpgradeBombBulletDmg",
                                  "UpgradeBombBulletFrequncy",
                                  "UpgradeDroneBombFrequncy",
                                  "UpgradeTankBombFrequncy",
                                  "UpgradeBoostMovement",
                                  "UpgradeBoostCooldown",
                                  "UpgradeTurretDmg",
                                  "UpgradeTurretCool",
                                  "UpgradeTurretDuration",
                                  "UpgradeTurretDelay",
                                  "UpgradeHealAmount",
                                  "UpgradeHealCool",
                                  "UpgradeHealDuration",
                                  "UpgradeSatelliteDmg",
                                  "UpgradeSatelliteCool"})
        AddBoundButton(world, operation, t, *m, operation);
    // Adds "closeBtn" inside the panel and "skillMenu" on the canvas. The opening button cannot be
    // a child of the panel, since it would be hidden along with it.
    AddPanelSwitches(world, canvas, *root, "skillMenu", "스킬 연구소");
    return root;
}

// Ties the builder to the "lobby" scene by name; nothing in the code above calls it.
QX_SCENE_PART("lobby", BuildSkillStorePanel);

}  // namespace scenes
