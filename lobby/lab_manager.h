#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace lobby {

// The LAB: buys the four support units for cosmic matter and upgrades ten of their stats, each
// upgrade price lowered by the base's cosmic stores. It also previews the damage per second of
// the three attacking units and the heal per second of the healing drone.
class LABManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ImageRef = engine::Handle<engine::Image>;
    using ObjectRef = engine::Handle<engine::Object>;
    using ButtonRef = engine::Handle<engine::Button>;

    // Owned markers (shown once the unit is bought) and the unit pictures.
    ObjectRef ownDroneText, ownTankText, ownBomber, ownMedicDroneText;
    ImageRef ownDroneImg, ownTankImg, bomberImg, medicDroneImg;
    ButtonRef droneAtkBtn, droneAsBtn, tankAtkBtn, tankAsBtn, healBtn, healAsBtn, healSpdBtn, bombAtkBtn,
        bombAsBtn, bombRangeBtn;
    // What the next purchase of each line reaches.
    TextRef upgradeDroneAtkText, upgradeDroneAtkSpdText, upgradeTankAtkText, upgradeTankAtkSpdText,
        upgradeHealText, upgradeHealSpdText, upgradeMedicSpdText, upgradeAtkText, upgradeAtkSpdText,
        upgradeAtkRangeText;
    // Maximum markers and their pictures, one pair per capped line.
    ObjectRef droneAsdroneText, tankAsMaxText, asMaxText, moveMaxText, bombAsMaxText, rangeMaxText;
    ImageRef droneAsMaxImg, tankAsMaxImg, asImg, moveImg, bombAsImg, rangeImg;
    TextRef currentDroneDps, currentTankDps, currentBomberDps, currentHealAmount;
    engine::Handle<engine::Toggle> tenToggle;
    bool isEnglish = false;  // copied each time the panel is shown
    bool tenTime = false;

    void BuyDrone();
    void BuyTank();
    void BuyBomber();
    void BuyMedicDrone();

    // Button handlers: one upgrade, or ten in the ten-times mode.
    void upDroneAtk();
    void upDroneAS();
    void upTankAtk();
    void upTankAS();
    void upHealAmount();
    void upHealAS();
    void upHealSpd();
    void upBombAtk();
    void upBombAS();
    void upBombRange();

    void UpgradeDroneAtk();
    void UpgradeDroneAS();
    void UpgradeTankAtk();
    void UpgradeTankAS();
    void UpgradeHealAmount();
    void UpgradeHealSpd();
    void UpgradeMoveSpd();
    void UpgradeBomberAtk();
    void UpgradeBomberAS();
    void UpgradeRange();

    void UpdateCurrentDroneDPS();
    void UpdateCurrentTankDPS();
    void UpdateCurrentBomberDPS();
    void UpdateCurrentHealAmount();

    static std::string GetThousandCommaText(double data);

    const engine::MethodTable& Methods() const override;

    struct Unit;
    struct AmountLine;
    struct IntervalLine;
    struct CountLine;

  protected:
    void OnEnable() override;
    void OnStart() override;

  private:
    void Buy(const Unit& unit);
    void Upgrade(const AmountLine& line);
    void Upgrade(const IntervalLine& line);
    void Upgrade(const CountLine& line);
    void PaintStart(const IntervalLine& line);
    void PaintStart(const CountLine& line);
    void ShowMaximum(const IntervalLine& line);
    void ShowMaximum(const CountLine& line);
    std::string NextAmountText(const AmountLine& line, std::int64_t value) const;
};

}  // namespace lobby
