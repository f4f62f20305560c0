#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace modes {

// The lobby's entry panel of the mystic planet: chooses a level up to the highest unlocked one
// and a multiple from 1 to 100, shows what they do to the enemies and the payouts, and lets a
// soldier who is strong enough in for the fee.
class MysticManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ButtonRef = engine::Handle<engine::Button>;

    TextRef stage;           // the chosen level
    TextRef hardText;        // the three stat lines
    TextRef rewardText;      // common monsters' payouts
    TextRef bossRewardText;  // the boss's payouts
    TextRef highClear;       // the best cleared level
    TextRef multipleText;
    TextRef consumeStoneText;  // the fee, as a negative number
    engine::Handle<engine::Object> CantEnterMessage;
    ButtonRef stageUpBtn, stageDownBtn, boostUpBtn, boostDownBtn;
    engine::Handle<engine::Toggle> tenToggle;
    bool tenTime = false;

    // The arrows: one step, or ten with the ten-times toggle on; each step stops at its bound.
    void upStage();
    void downStage();
    void upBoost();
    void downBoost();
    void StageUp();
    void StageDown();
    void MultipleUp();
    void MultipleDown();
    // The fee, multiple, stat and payout texts.
    void UpdateText();
    // The enter button: the mystic planet for the fee, or the refusal message.
    void GoPlanet();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
};

// The stat gates of the mystic planet.
bool MeetsMysticEntryStats();

}  // namespace modes
