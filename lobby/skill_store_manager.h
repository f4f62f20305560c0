#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lobby {

// The skill shop: seven one-time skills and fifteen levels of them, paid in blue rubies. Its
// buttons are bound in the scene; a press whose conditions fail does nothing.
class SkillStoreManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ImageRef = engine::Handle<engine::Image>;

    // Pictures, greyed when their skill is owned or their level is at its cap.
    ImageRef ownBombBulletImg, ownBoosterImg, ownDroneBulletImg, droneFreqImg, ownTankBombImg,
        tankBombFreqImg, freqImg, boostSpdImg, BoostCoolImg, ownTurretImg, turretCoolImg, turretDurationImg,
        turretDelayImg, ownHealImg, healAmountImg, healtCoolImg, healDurationImg, ownSatelliteImg,
        satelliteDmgImg, satelliteCoolImg;
    // Owned labels, enabled once the skill is owned.
    TextRef ownBombBulletText, ownDroneBulletText, ownTankBulletText, ownBoostText, ownTurretText,
        ownHealText, ownSatellite;
    // What the next step of each level reaches.
    TextRef nextBombDmg, nextBombFreq, nextDroneFreq, nextTankFreq, nextBoostSpd, nextBoostCool,
        nextTurretDmg, nextTurretCool, nextTurretDuration, nextTurretDelay, nextHealAmount, nextHealCool,
        nextHealDuration, nextSatelliteDmg, nextSatelliteCool;
    // The price of that step.
    TextRef bombDmgCost, bombFreqCost, droneFreqCost, tankFreqCost, boostSpdCost, boostCoolCost,
        turretDmgCost, turretCoolCost, turretDurationCost, turretDelayCost, healAmountCost, healCoolCost,
        healDurationCost, satelliteDmgCost, satelliteCoolCost;
    // The value now.
    TextRef crtBombDmg, crtBombFreq, crtDroneFreq, crtTankFreq, crtBoostSpd, crtBoostCool, crtTurretDmgText,
        crtTurretCoolText, crtTurretDurationText, crtTurretDelayText, crtHealText, crtHealCoolText,
        crtHealDurationText, crtSatelliteDmgText, crtSatelliteCoolText;
    // Cap labels, enabled at the cap (the satellite damage has none it ever reaches).
    TextRef maxBoostSpd, maxBoostCool, maxBombFreq, maxDroneFreq, maxTankFreq, maxTurretCool,
        maxTurretDuration, maxTurretDelay, maxHealAmount, maxHealCool, maxHealDuration, maxSatelliteDmg,
        maxSatelliteCool;
    // The language the panel writes in, read when it starts.
    bool english = false;

    void BuyBombBullet();
    void BuyDroneBombBullet();
    void BuyTankBombBullet();
    void BuyBoost();
    void BuyTurret();
    void BuyHealIntense();
    void BuySatellite();

    void UpgradeBombBulletDmg();
    void UpgradeBombBulletFrequncy();
    void UpgradeDroneBombFrequncy();
    void UpgradeTankBombFrequncy();
    void UpgradeBoostMovement();
    void UpgradeBoostCooldown();
    void UpgradeTurretDmg();
    void UpgradeTurretCool();
    void UpgradeTurretDuration();
    void UpgradeTurretDelay();
    void UpgradeHealAmount();
    void UpgradeHealCool();
    void UpgradeHealDuration();
    void UpgradeSatelliteDmg();
    void UpgradeSatelliteCool();

    void UpdateBombDmgText();
    void UpdateBombFreqText();
    void UpdateDroneFreqText();
    void UpdateTankFreqText();
    void UpdateBoostSpdText();
    void UpdateBoostCoolText();
    void UpdateTurretDmgText();
    void UpdateTurretCoolText();
    void UpdateTurretDurationText();
    void UpdateTurretDelayText();
    void UpdateHealAmount();
    void UpdateHealCool();
    void UpdateHealDuration();
    void UpdateSatelliteDmgText();
    void UpdateSatelliteCoolText();

    const engine::MethodTable& Methods() const override;

    struct Skill;
    struct Level;

  protected:
    void OnStart() override;

  private:
    void Buy(const Skill& skill);
    void Step(const Level& level);
    void Update(const Level& level);
};

}  // namespace lobby
