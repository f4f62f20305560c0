#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace lobby {

// The squad stat board: sells six soldier stats for crystals, one step per press (ten while the
// ten-times toggle is on). Hit points, defence and attack price their steps by a stored count;
// attack interval, range and walk speed chain their prices and stop at a cap.
class UpgradeManager : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> upgradeHpText;
    engine::Handle<engine::Text> upgradeDefText;
    engine::Handle<engine::Text> upgradeAtkText;
    engine::Handle<engine::Text> upgradeAtkSpeedText;
    engine::Handle<engine::Object> maxASText;
    engine::Handle<engine::Image> imageAS;
    engine::Handle<engine::Text> upgradeAtkRangeText;
    engine::Handle<engine::Object> maxRangeText;
    engine::Handle<engine::Image> imageRange;
    engine::Handle<engine::Text> upgradeSpeedText;
    engine::Handle<engine::Object> maxSpdText;
    engine::Handle<engine::Image> imageSpd;
    engine::Handle<engine::Button> atkBtn, defBtn, hpBtn, speedBtn, asBtn, rangeBtn;
    engine::Handle<engine::Toggle> tenToggle;
    bool tenTime = false;
    std::int32_t hpN = 0, defN = 0, atkN = 0;
    float hpPow = 1.03f;
    float hpCostPow = 1.05f;
    float defPow = 1.01f;
    float defCostPow = 1.05f;
    float atkPow = 1.01f;
    float atkCostPow = 1.05f;
    float atkSpdCostPow = 1.1f;
    float rangeCostPow = 1.2f;
    float walkCostPow = 1.5f;

    // Button handlers: one step, or ten in the ten-times mode.
    void upHp();
    void upDef();
    void upAtk();
    void upAs();
    void upRange();
    void upSpd();

    // One step of a stat; does nothing when the balance or the cap refuses it.
    void UpgradeHP();
    void UpgradeDEF();
    void UpgradeATK();
    void UpgradeAS();
    void UpgradeRange();
    void UpgradeSPD();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void EstimateCounts();
    void RepairCounts();
    void WriteHpStepText();
    void WriteDefStepText();
    void WriteAtkStepText();
};

// The stat a defence or attack step reaches, I(value ×s growth) + addend, or nothing when that
// would pass the signed 32-bit range the step is computed in.
std::optional<std::int32_t> NextLinearStat(std::int64_t value, float growth, std::int32_t addend);
// The size of that step (next value minus current), without overflow for any stored value.
std::int64_t LinearStepSize(std::int64_t value, float growth, std::int32_t addend);
// The size of the next hit-point step: R(hp × growth) + 50 − hp, in double.
double HpStepSize(double hp, float growth);

}  // namespace lobby
