#pragma once

#include <cstdint>

#include "modes/side_mode_unit.h"

namespace modes {

// The golem temple's enemies: fixed statistics, one payout at death, and nothing after it: no
// kill counted, no drop roll, no respawn; the body and its emptied bar stay where they fell.
class TempleUnitState : public SideModeUnit {
  protected:
    TempleUnitState() : SideModeUnit({0, 1, 0}) {}
    // The death after the payout: the label (numbers on), the effects (effects on), the sound,
    // then the fall, with the targeting list cleared.
    template <class Label>
    void FallAfterPayout(std::int32_t Label::*field, const engine::TemplateRef& label, std::int32_t amount,
                         const engine::Handle<engine::ParticleEffect>& particle);
};

class TempleMonsterState : public TempleUnitState {
  public:
    engine::TemplateRef hudCosmicText;
    engine::Handle<engine::ParticleEffect> dropParticle;
    std::int32_t cosmicReward = 0;  // doubled when the unit starts

    void Die() override;

  protected:
    void SetUp() override;
};

class TempleBossState : public TempleUnitState {
  public:
    engine::TemplateRef hudBlueRuby;
    engine::Handle<engine::ParticleEffect> blueParticle;
    std::int32_t blueRubyReward = 0;

    void Die() override;
};

}  // namespace modes
