/*
 * Declares a shop panel component whose purchases run through public methods that take no
 * arguments, the form a button handler needs. Most items have a text handle and an image handle,
 * while the private Buy and ShowOwned work on an Item record, so one routine can serve many items.
 * Item is only declared here, which is enough for the references those two take, but its
 * definition must come before code that reads its fields.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace lobby {

// The special item shop: twenty one-time items (rubies, world-boss clears or both), four ruby
// stat steps, two exchanges of rubies for cosmic matter and a ten-times toggle for the steps
// and exchanges. The item buttons are bound in the scene; the panel wires the other six itself.
class SpecialItemManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ImageRef = engine::Handle<engine::Image>;

    TextRef ownArmorText, ownBootText, ownGunText, ownAmpText;
    ImageRef ownArmorImg, ownBootImg, ownGunImg, ownAmpImg;
    TextRef criPercentMaxText;
    ImageRef criPercentImg;
    TextRef penetranteMaxText;
    ImageRef penetranteImg;
    TextRef owningHelmet;
    ImageRef helmetImg;
    TextRef owningLightSword;
    ImageRef lightSwordImg;
    TextRef upCriDamageCost;
    TextRef addDmgCostText;
    TextRef crtCriPercent, crtCriDmg, crtPenetrate, crtDmg;
    TextRef owningDroneAmp;
    ImageRef droneAmpImg;
    TextRef owningMechBoots;
    ImageRef mechBootsImg;
    TextRef owningMechSuit;
    ImageRef mechSuitImg;
    TextRef owningMissileBojo;
    ImageRef missileBojoImg;
    TextRef ownHealKit;
    ImageRef healKitImg;
    TextRef owningPistol;
    ImageRef pistolImg;
    TextRef owningRifle;
    ImageRef rifleImg;
    TextRef owningTankParts;
    ImageRef tankPartsImg;
    TextRef owningLightBomb;
    ImageRef lightBombImg;
    TextRef ownHealAmp;
    ImageRef healAmpImg;
    TextRef owningMechPistol;
    ImageRef mechPistolImg;
    TextRef owningMechRifle;
    ImageRef mechRifleImg;
    TextRef owningDroneBojo;
    ImageRef dronebojoImg;
    TextRef ownHealingRifle;
    ImageRef healRifleImg;
    engine::Handle<engine::Button> rubyToCosBtn, rubyToCos10Btn;
    engine::Handle<engine::Button> criChanceBtn, criDmgBtn, peneBtn, addBtn;
    engine::Handle<engine::Toggle> tenToggle;
    // Starts off, so a press counts once until the mode is switched on.
    bool tenTime = false;

    void BuyArmor();
    void BuyBoots();
    void BuyGun();
    void BuyAmp();
    void BuyHelmet();
    void BuyLightSword();
    void BuyLightBomb();
    void BuyTankBojo();
    void BuyCommanderPistol();
    void BuyCommanderRifle();
    void BuyHealAmp();
    void BuyDroneAmp();
    void BuyMechBoots();
    void BuyMechSuit();
    void BuyMissileBojo();
    void BuyHealKit();
    void BuyMechPistol();
    void BuyMechRifle();
    void BuyDroneBojo();
    void BuyHealingRifle();

    // Button handlers: one run, or ten in the ten-times mode.
    void rubyToCos();
    void rubyToCos100();
    void criChance();
    void criDmg();
    void peneUp();
    void addDmg();

    void RubyToCosmic();
    void RubyToCosmic100();
    void UpgradeCriChance();
    void UpgradeCriDamage();
    void UpgradePenetrante();
    void UpgradeDamage();

    void UpdateCurrentCriPercent();
    void UpdateCurrentCriDmg();
    void UpdateCurrentPenetrate();
    void UpdateCurrentDmg();

    // Static, so it can be called without a panel. A double holds each whole number exactly only
    // up to 2^53, about 9.007e15, so the last digits of a larger amount may already be rounded on
    // arrival.
    static std::string GetThousandCommaText(double data);

    // Returned by reference, so the table must outlive the call, as a function-local static does.
    const engine::MethodTable& Methods() const override;

    // Public although only private methods take it, so constants outside the class can be declared
    // with this type.
    struct Item;

  protected:
    void OnStart() override;

  private:
    void Buy(const Item& item);
    void ShowOwned(const Item& item);
};

}  // namespace lobby
