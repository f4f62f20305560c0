#pragma once

#include <cstdint>

#include "modes/side_mode_unit.h"

namespace modes {

// What the mystic planet's monsters and boss share: the level scales them once before their
// first frame; a kill pays crystals, counts as a monster kill and rolls for cosmic matter; the
// unit removes itself (and its bar) some seconds after its death.
class MysticUnitState : public SideModeUnit {
  public:
    engine::TemplateRef hudCosmicText;  // cosmic label template
    engine::Handle<engine::ParticleEffect> dropParticle;
    double reward = 0;              // crystals per kill
    std::int32_t cosmicPercent = 0;  // per 10,000
    std::int32_t cosmicReward = 0;

    // Destroys the bar, then the unit.
    void DieSetting();

    const engine::MethodTable& Methods() const override;

  protected:
    MysticUnitState() : SideModeUnit({0, 2.5f, 0}) {}
    // The crystals, the kill and the cosmic roll.
    void PayKill();
};

class MysticMonsterState : public MysticUnitState {
  public:
    std::int32_t rubyPercent = 0;  // ruby-crate chance per 10,000
    engine::TemplateRef rubyCrate;

    void Die() override;

  protected:
    void SetUp() override;
};

class MysticBossState : public MysticUnitState {
  public:
    engine::TemplateRef rubyText;  // ruby label template
    engine::Handle<engine::ParticleEffect> rubyDropParticle;
    std::int32_t rubyReward = 0;

    // Also pays its rubies and, at the highest unlocked level, unlocks the next.
    void Die() override;

  protected:
    void SetUp() override;
};

}  // namespace modes
