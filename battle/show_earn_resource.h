#pragma once

#include "engine/ui/text.h"

namespace battle {

// The results panel of the game-over panel: what the battle earned, each currency now against
// the HUD's snapshot from the start of the battle.
class ShowEarnResource : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> title, crystalText, cosmicText, rubyText, blueRubyText, steelText,
        mysticText;

  protected:
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace battle
