/*
 * Builds the hidden special item shop as a flat list of widgets under one panel. A table creates
 * the owned label and picture of twenty items together, while the upgrade and exchange widgets are
 * assigned field by field. Buttons fall into two groups: item buttons are bound here by method
 * name and not stored, whereas the others are stored in the component without any action, because
 * the shop attaches that itself.
 */
#include <tuple>

#include "lobby/special_item_manager.h"
#include "scenes/lobby/shop_panels.h"
#include "scenes/lobby/shop_widgets.h"
#include "scenes/scene_parts.h"

namespace scenes {
using namespace shops;

namespace {
using M = lobby::SpecialItemManager;
}

// The special item shop. The item buttons are bound here by operation name and carry that name;
// the step and exchange buttons and the toggle are wired by the shop when it starts.
engine::Object* BuildSpecialItemPanel(engine::World& world, engine::Transform& canvas) {
    // Hidden before the component is added, so its start, which wires the stored buttons, comes
    // only after the assignments below.
    engine::Object* root = progress::HiddenPanel(world, "SpecialItemManager", canvas);
    auto* m = root->AddComponent<M>();
    engine::Transform& t = root->transform();

    // Each owned label (off until owned) with its picture.
    for (auto [label, labelName, picture, pictureName] :
         std::initializer_list<std::tuple<M::TextRef M::*, const char*, M::ImageRef M::*, const char*>>{
             {&M::ownArmorText, "ownArmorText", &M::ownArmorImg, "ownArmorImg"},
             {&M::ownBootText, "ownBootText", &M::ownBootImg, "ownBootImg"},
             {&M::ownGunText, "ownGunText", &M::ownGunImg, "ownGunImg"},
             {&M::ownAmpText, "ownAmpText", &M::ownAmpImg, "ownAmpImg"},
             {&M::owningHelmet, "owningHelmet", &M::helmetImg, "helmetImg"},
             {&M::owningLightSword, "owningLightSword", &M::lightSwordImg, "lightSwordImg"},
             {&M::owningDroneAmp, "owningDroneAmp", &M::droneAmpImg, "droneAmpImg"},
             {&M::owningMechBoots, "owningMechBoots", &M::mechBootsImg, "mechBootsImg"},
             {&M::owningMechSuit, "owningMechSuit", &M::mechSuitImg, "mechSuitImg"},
             {&M::owningMissileBojo, "owningMissileBojo", &M::missileBojoImg, "missileBojoImg"},
             {&M::ownHealKit, "ownHealKit", &M::healKitImg, "healKitImg"},
             {&M::owningPistol, "owningPistol", &M::pistolImg, "pistolImg"},
             {&M::owningRifle, "owningRifle", &M::rifleImg, "rifleImg"},
             {&M::owningTankParts, "owningTankParts", &M::tankPartsImg, "tankPartsImg"},
             {&M::owningLightBomb, "owningLightBomb", &M::lightBombImg, "lightBombImg"},
             {&M::ownHealAmp, "ownHealAmp", &M::healAmpImg, "healAmpImg"},
             {&M::owningMechPistol, "owningMechPistol", &M::mechPistolImg, "mechPistolImg"},
             {&M::owningMechRifle, "owningMechRifle", &M::mechRifleImg, "mechRifleImg"},
             {&M::owningDroneBojo, "owningDroneBojo", &M::dronebojoImg, "dronebojoImg"},
             {&M::ownHealingRifle, "ownHealingRifle", &M::healRifleImg, "healRifleImg"}}) {
        // One entry fills two fields, so an item's label and picture cannot be added one without
        // the other. The label starts disabled, the picture enabled.
        m->*label = AddOffLabel(world, labelName, t, "보유중");
        m->*picture = AddImage(world, pictureName, t);
    }
    // Only critical chance and penetration get a maximum label and picture; critical damage and
    // added damage have just a cost or value text.
    m->criPercentMaxText = AddOffLabel(world, "criPercentMaxText", t, "최대");
    m->criPercentImg = AddImage(world, "criPercentImg", t);
    m->penetranteMaxText = AddOffLabel(world, "penetranteMaxText", t, "최대");
    m->penetranteImg = AddImage(world, "penetranteImg", t);

    // Blank until the shop writes the current numbers.
    m->upCriDamageCost = progress::AddText(world, "upCriDamageCost", t, "");
    m->addDmgCostText = progress::AddText(world, "addDmgCostText", t, "");
    m->crtCriPercent = progress::AddText(world, "crtCriPercent", t, "");
    m->crtCriDmg = progress::AddText(world, "crtCriDmg", t, "");
    m->crtPenetrate = progress::AddText(world, "crtPenetrate", t, "");
    m->crtDmg = progress::AddText(world, "crtDmg", t, "");

    // No binding is added to these six: a listener attached here would run in addition to the one
    // the shop adds at its start.
    m->rubyToCosBtn = progress::AddButton(world, "rubyToCosBtn", t);
    m->rubyToCos10Btn = progress::AddButton(world, "rubyToCos10Btn", t);
    m->criChanceBtn = progress::AddButton(world, "criChanceBtn", t);
    m->criDmgBtn = progress::AddButton(world, "criDmgBtn", t);
    m->peneBtn = progress::AddButton(world, "peneBtn", t);
    m->addBtn = progress::AddButton(world, "addBtn", t);
    m->tenToggle = AddTenToggle(world, t);

    // The order differs from the item table, with BuyLightBomb seventh here and its label
    // fifteenth there, so the two lists must not be matched by position. Each string is object
    // name and method name at once.
    for (const char* operation :
         {"BuyArmor",           "BuyBoots",          "BuyGun",         "BuyAmp",
          "BuyHelmet",          "BuyLightSword",     "BuyLightBomb",   "BuyTankBojo",
          "BuyCommanderPistol", "BuyCommanderRifle", "BuyHealAmp",     "BuyDroneAmp",
          "BuyMechBoots",       "BuyMechSuit",       "BuyMissileBojo", "BuyHealKit",
          "BuyMechPistol",      "BuyMechRifle",      "BuyDroneBojo",   "BuyHealingRifle"})
        AddBoundButton(world, operation, t, *m, operation);
    AddPanelSwitches(world, canvas, *root, "specialItemMenu", "특수 개발");
    return root;
}

// Registers the builder under the same scene name as the other lobby panels.
QX_SCENE_PART("lobby", BuildSpecialItemPanel);

}  // namespace scenes
