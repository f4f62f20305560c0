#pragma once

#include <cstdint>
#include <vector>

#include "battle/enemy_payouts.h"
#include "battle/state_base.h"
#include "engine/anim/animator.h"
#include "engine/core/template.h"
#include "engine/nav/nav_agent.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace bosses {

class BattleRoidAttack;
class MechAttack;
class HardMechAttack;
class VeryHardMechAttack;

// What the three Battle Roid states share: start-up, the hit, the hit-point fraction the ladder
// reads, and the death payout up to the crates. Each difficulty adds its ladder, its crates and
// (Hard, Very Hard) the shield.
class BattleRoidState : public battle::StateBase {
  public:
    static constexpr int kCosmicCrateRolls = 3;

    engine::TemplateRef hudCosmicText;
    engine::TemplateRef darkStoneText;
    engine::Handle<engine::Object> hudPos;
    engine::Handle<engine::Object> worldHPBar;
    engine::Handle<engine::ParticleEffect> dropParticle, dropStoneParticle;
    double reward = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    engine::TemplateRef rubyCrate;
    engine::Handle<engine::Object> cratePosition;
    engine::TemplateRef cosmicCrate;
    engine::Handle<engine::ParticleEffect> ExplosionParticle;
    engine::AudioClipRef audioClip;
    std::int32_t bossIndex = 0;
    engine::Handle<engine::Object> LowSmoke;
    bool isDamageTextOn = true;
    bool isParticleOn = true;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::AudioSource> audioPlayer;
    double MaxHp = 0;
    engine::Handle<engine::Slider> hpBarSlider;

    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void Die() override;

    // The attack machine this state writes into.
    virtual BattleRoidAttack* Machine() const = 0;

  protected:
    void OnStart() override;
    // The damage left after the shield (none on Normal).
    virtual std::int64_t ThroughShield(std::int64_t damage, std::uint8_t) const { return damage; }
    // The steps of the hit-point ladder that `f` (hit points over the maximum, single precision)
    // meets for the first time.
    virtual void Ladder(float f) = 0;
    // The death's own steps after the stone roll and the music: fee, crates, shield, clean-up.
    virtual void PayCrates() = 0;
    virtual void AfterDeath() {}
    virtual std::int32_t CosmicCrateThreshold() const = 0;
    // A clear of this difficulty.
    virtual void CountClear() = 0;

    // A crate from `t` at the boss's position + (x, 0, z), turned about the vertical axis.
    engine::Object* MakeCrate(const engine::TemplateRef& t, float x, float z, engine::Transform* parent);
    void ShowSmoke(const engine::Handle<engine::Object>& smoke);
    // The entry's stones, taken at the clear.
    void PayFee(int difficulty);

  private:
    void StopArenaMusic();
    battle::DisplayToggles displayToggles_;  // ends with this unit
};

// Normal.
class MechState final : public BattleRoidState {
  public:
    engine::TemplateRef purpleCrate;
    engine::Handle<engine::Object> QuaterSmoke;
    engine::Handle<MechAttack> mechAttack;
    bool isNineHp = false, isQuarterHP = false, isHalfHP = false, isLowerHp = false, isVeryLowHP = false;

    BattleRoidAttack* Machine() const override;

  protected:
    void OnStart() override;
    void Ladder(float f) override;
    void PayCrates() override;
    std::int32_t CosmicCrateThreshold() const override { return 150; }
    void CountClear() override;
};

// Hard: the two-layer shield with its breaker boxes.
class HardMechState : public BattleRoidState {
  public:
    static constexpr std::int64_t kBreakerHit = 400'000'000'000;

    engine::Handle<engine::Image> fill;
    engine::AudioClipRef shieldAudio;
    engine::TemplateRef goldenCrate;
    bool isShieldOn = false;
    engine::Handle<engine::Object> shieldParticle;
    engine::Handle<engine::Object> quaterSmoke;
    engine::Handle<HardMechAttack> mechAttack;
    std::int32_t shieldCount = 0;
    bool phase1 = false, phase2 = false, phase3 = false, phase4 = false, phase5 = false;
    engine::Handle<engine::Object> bombBox, bombBox2;

    // A breaker reached the boss: one layer goes, then the shield; a hit that passes it follows.
    virtual void ShieldBreak();
    BattleRoidAttack* Machine() const override;

  protected:
    void OnStart() override;
    std::int64_t ThroughShield(std::int64_t damage, std::uint8_t type) const override;
    void Ladder(float f) override;
    void PayCrates() override;
    void AfterDeath() override;
    std::int32_t CosmicCrateThreshold() const override { return 140; }
    void CountClear() override;
    virtual std::int64_t BreakerHit() const { return kBreakerHit; }
    // Very Hard starts its drop bombs with the shield and speeds them up at the 0.3 step.
    virtual void OnShieldRaised() {}
    virtual void OnLowHp() {}
    void RaiseShield();
};

// Very Hard: the shield of Hard, drop bombs from the shield on, and the multiple's payouts.
class VeryHardMechState final : public HardMechState {
  public:
    static constexpr std::int64_t kBreakerHitVeryHard = 3'000'000'000'000'000;
    static constexpr int kDropPoints = 12;

    std::int32_t goldenCratePercent = 0;
    engine::TemplateRef blueRubyCrate;
    engine::Handle<VeryHardMechAttack> mechAtk;
    bool isDropBomb = false;
    float dropTime = 1;
    std::vector<engine::Handle<engine::Object>> dropPos;

    engine::Routine StartDropBomb();
    BattleRoidAttack* Machine() const override;
    void Die() override;

  protected:
    void OnStart() override;
    void PayCrates() override;
    void CountClear() override;
    std::int64_t BreakerHit() const override { return kBreakerHitVeryHard; }
    void OnShieldRaised() override;
    void OnLowHp() override;
};

}  // namespace bosses
