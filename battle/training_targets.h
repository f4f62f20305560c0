#pragma once

#include <cstdint>
#include <string>

#include "battle/state_base.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace battle {

// The training room's damage dummy: never loses hit points; counts the damage it receives in
// one-second windows measured from its start and keeps the best window.
class DPSBotState : public StateBase {
  public:
    std::int64_t totalDmg = 0;  // the window being filled
    std::int64_t highDmg = 0;   // the best window so far
    engine::Handle<engine::Text> dpsText, highText;
    engine::Handle<engine::Object> hudPos;  // where the damage numbers appear
    std::int64_t criticalCheck = 0;

    // Counts the damage as dealt (no defence, no floor) and shows its number whatever the
    // damage-number setting.
    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    static std::string GetThousandCommaText(double data);

  protected:
    void OnStart() override;

  private:
    engine::Routine Windows();
};

// The training room's heal target: starts at a tenth of its hit points and starts over at 1
// whenever a heal finds it full, so the healing drone always has something to heal.
class BunnyState : public StateBase {
  public:
    engine::TemplateRef hpBarPrefab;
    engine::Vector3 hpBarOffset{0, 1, 0};
    engine::Handle<engine::Canvas> hpCanvas;
    engine::Handle<engine::Slider> hpSlider;
    engine::Handle<engine::Object> hpBar;

    void TakeHeal(std::int64_t heal) override;
    bool IsFullHP() const { return MaxHP == HP; }
    void SetHpBar();

  protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace battle
