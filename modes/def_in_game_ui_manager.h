#pragma once

#include <cstdint>
#include <string>

#include "engine/core/scene_instance.h"
#include "engine/ui/text.h"

namespace modes {

// The base scene's head-up display: the six balances, the base information panel derived from
// the stored base levels, and the mute and vibration switches. It keeps nothing of its own; the
// two shops refresh it after every purchase.
class DefInGameUIManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ObjectRef = engine::Handle<engine::Object>;

    ObjectRef vibeOnBtn, vibeOffBtn, muteOnBtn, muteOffBtn;
    TextRef baseHp, baseFix, ownTurret, turretAtk, turretAs, turretRange, cannonAtk, cannonAs, cannonReach;
    TextRef crystalText, cosmicText, rubyText, blueRubyText, stoneText, steelText;

    // The scene's HUD, looked up again once the held one is gone.
    static DefInGameUIManager* instance() { return m_instance.Get(); }

    static std::string fDoubleToStringNumber(double dNumber);
    static std::string GetThousandCommaText(double data);

    void UpdateBaseInfo();
    void InitializeStat();
    void UpdateCrystalText(double crystal);
    void UpdateCosmicText(std::int64_t cosmic);
    void UpdateRubyText(std::int64_t ruby);
    void UpdateBlueRubyText(std::int64_t blueruby);
    void UpdateStoneText(std::int64_t ticket);
    void UpdateSteelText(std::int64_t steel);
    void MuteOn();
    void MuteOff();
    void VibeOn();
    void VibeOff();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override { m_instance.Set(this); }
    void OnStart() override;

  private:
    static engine::SceneInstance<DefInGameUIManager> m_instance;
};

// The general decimal form of a delay (2, 1.95, 0.2): 15 significant digits, no trailing zeros.
std::string DelayText(double seconds);

}  // namespace modes
