#include <tuple>

#include "lobby/special_item_manager.h"
#include "scenes/lobby/panel_widgets.h"
#include "scenes/lobby/shop_panels.h"
#include "scenes/scene_parts.h"

namespace scenes {

namespace {
using M = lobby::SpecialItemManager;
}

// The special item shop. The item buttons are bound here by operation name and carry that name;
// the step and exchange buttons and the toggle are wired by the shop when it starts.
void BuildSpecialItemPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* root = world.CreateObject("SpecialItemManager", &canvas);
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
        m->*label = AddLabel(world, t, labelName, "보유중", false);
        m->*picture = AddWidget<engine::Image>(world, t, pictureName);
    }
    m->criPercentMaxText = AddLabel(world, t, "criPercentMaxText", "MAX", false);
    m->criPercentImg = AddWidget<engine::Image>(world, t, "criPercentImg");
    m->penetranteMaxText = AddLabel(world, t, "penetranteMaxText", "MAX", false);
    m->penetranteImg = AddWidget<engine::Image>(world, t, "penetranteImg");

    m->upCriDamageCost = AddWidget<engine::Text>(world, t, "upCriDamageCost");
    m->addDmgCostText = AddWidget<engine::Text>(world, t, "addDmgCostText");
    m->crtCriPercent = AddWidget<engine::Text>(world, t, "crtCriPercent");
    m->crtCriDmg = AddWidget<engine::Text>(world, t, "crtCriDmg");
    m->crtPenetrate = AddWidget<engine::Text>(world, t, "crtPenetrate");
    m->crtDmg = AddWidget<engine::Text>(world, t, "crtDmg");

    m->rubyToCosBtn = AddWidget<engine::Button>(world, t, "rubyToCosBtn");
    m->rubyToCos10Btn = AddWidget<engine::Button>(world, t, "rubyToCos10Btn");
    m->criChanceBtn = AddWidget<engine::Button>(world, t, "criChanceBtn");
    m->criDmgBtn = AddWidget<engine::Button>(world, t, "criDmgBtn");
    m->peneBtn = AddWidget<engine::Button>(world, t, "peneBtn");
    m->addBtn = AddWidget<engine::Button>(world, t, "addBtn");
    m->tenToggle = AddTenToggle(world, t);

    for (const char* operation :
         {"BuyArmor",           "BuyBoots",          "BuyGun",         "BuyAmp",
          "BuyHelmet",          "BuyLightSword",     "BuyLightBomb",   "BuyTankBojo",
          "BuyCommanderPistol", "BuyCommanderRifle", "BuyHealAmp",     "BuyDroneAmp",
          "BuyMechBoots",       "BuyMechSuit",       "BuyMissileBojo", "BuyHealKit",
          "BuyMechPistol",      "BuyMechRifle",      "BuyDroneBojo",   "BuyHealingRifle"})
        AddBoundButton(world, t, operation, *m, operation);
}

QX_SCENE_PART("lobby", BuildSpecialItemPanel);

}  // namespace scenes
