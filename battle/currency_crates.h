#pragma once

#include <cstdint>

#include "battle/crate_base.h"

namespace battle {

// The world bosses' ruby crate: 10 hits, its `rubyReward` × 1.5 rubies; it never vibrates.
class WorldBossRubyCrate : public RubyPayoutCrate {
  public:
    std::int32_t rubyReward = 0;  // set by the dropper
    std::int32_t HitCount() const override { return 10; }

  protected:
    bool FindsAudioPlayer() const override { return false; }
    Vibration Vibrates() const override { return Vibration::Never; }
    void Pay(std::int32_t) override { GetRuby(rubyReward); }
};

// The Very Hard world bosses' crate: 30 hits, its `rubyReward` blue rubies as they are, with a
// blue-ruby label (`rubyText`); it never vibrates.
class BlueRubyCrate : public RubyPayoutCrate {
  public:
    std::int32_t rubyReward = 0;  // set by the dropper
    std::int32_t HitCount() const override { return 30; }
    void GetRuby(std::int32_t ruby) override;

  protected:
    Vibration Vibrates() const override { return Vibration::Never; }
    void Pay(std::int32_t) override { GetRuby(rubyReward); }
};

// The bosses' cosmic-matter crate: 30 hits, its `cosmicReward`; it vibrates before it pays.
class CosmicCrate : public CrateBase {
  public:
    engine::TemplateRef cosmicText;  // the label template
    engine::Handle<engine::Object> hudpos;
    engine::Handle<engine::ParticleEffect> cosmicParticle;
    std::int32_t cosmicReward = 0;  // set by the dropper

    std::int32_t HitCount() const override { return 30; }
    void GetCosmic(std::int32_t cosmic);

  protected:
    bool FindsHpText() const override { return false; }
    Vibration Vibrates() const override { return Vibration::BeforePaying; }
    void Pay(std::int32_t) override { GetCosmic(cosmicReward); }
};

// The mystic monsters' crate: 10 hits, 1, 2 or 3 rubies (draw 1 to 99), × 1.5 and then × the
// mystic multiple.
class RubyCrate : public RubyPayoutCrate {
  public:
    std::int32_t HitCount() const override { return 10; }

  protected:
    bool FindsHpText() const override { return false; }
    std::int32_t Draw() override;
    void Pay(std::int32_t roll) override;
    std::int32_t RubyMultiple() const override;
};

}  // namespace battle
