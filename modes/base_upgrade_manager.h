#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace modes {

// The base's upgrade panel: ten steel lines for the base's hit points and repair, up to two
// turrets with their damage, delay and reach, and the cannon with its own three lines. It stores
// the levels; the base, turrets and cannon read them when a battle sets them up.
class BaseUpgradeManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ImageRef = engine::Handle<engine::Image>;

    TextRef currentHpText, hpCost, maxHpText, hpUpTitle, upgradeHpText, hpMaxExp;
    ImageRef hpImg;
    TextRef currentFixText, fixCost, maxFixText, fixUpTitle, upgradeFixText, fixMaxExp;
    ImageRef fixImg;
    TextRef currentTurretText, turretCost, maxTurretText, buyTurretTitle, buyTurretText, turretMaxExp;
    ImageRef buyTurretImg;
    TextRef currentAtkText, atkCost, maxAtkText, turretAtkUpTitle, upgradeAtkText, turretAtkMaxExp;
    ImageRef atkImg;
    TextRef currentAsText, asCost, maxASText, turretAsUpTitle, upgradeAtkSpeedText, turretAsMaxExp;
    ImageRef imageAS;
    TextRef currentRangeText, rangeCost, maxRangeText, turretRangeUpTitle, upgradeAtkRangeText,
        turretRangeMaxExp;
    ImageRef imageRange;
    TextRef cannonCost, maxCannon, cannonTitle, buyCannonText;
    ImageRef cannonImg;
    TextRef currentCannonAtk, cannonAtkCost, maxCannonAtk, cannonUpTitle, cannonAtkUpText, cannonUpMaxExp;
    ImageRef cannonAtkImg;
    TextRef currentCannonAs, cannonAsCost, maxCannonAs, cannonDelayTitle, cannonAsText, cannonDelayMaxExp;
    ImageRef cannonAsImg;
    TextRef currentCannonReach, cannonReachCost, maxCannonReach, cannonReachTitle, cannonReachText,
        cannonReachMaxExp;
    ImageRef cannonReachImg;
    TextRef baseUpgradeTitle;
    bool english = false;

    void UpgradeBaseHP();
    void UpgradeBaseFix();
    void BuyDefenseTurret();
    void UpgradeTurretAtk();
    void UpgradeAS();
    void UpgradeRange();
    void BuyCannon();
    void CannonAtkUp();
    void CannonAsUp();
    void CannonReachUp();

    const engine::MethodTable& Methods() const override;

    struct Line;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

  private:
    void Upgrade(const Line& line);
    void WriteCurrent(const Line& line, std::int32_t n, bool startForm);
    void WriteEnglishLabels();
};

}  // namespace modes
