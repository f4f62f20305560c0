#pragma once

#include <cstdint>
#include <vector>

#include "battle/enemy_payouts.h"
#include "battle/state_base.h"
#include "bosses/star_ship_weapons.h"
#include "engine/core/template.h"
#include "engine/nav/nav_agent.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace bosses {

// The Command Ship, world boss 1, in one of three difficulties (Normal `StarShipState`, Hard
// `HardStarShipState`, Very Hard `VeryHardStarShipState`: one design). A ladder of steps keyed to
// the fraction of hit points left switches its weapons on; on Hard and Very Hard most steps also
// raise a shield that falls after a number of hits, whatever their damage (Hard multiplies its
// defence by 100 while it stands, Very Hard halves every hit). Its death pays, counts the clear,
// takes the entry's stone fee (Hard and Very Hard) and drops the crates.
class StarShipStateBase : public battle::StateBase {
  public:
    engine::TemplateRef hudCosmicText;
    engine::TemplateRef darkStoneText;
    engine::Handle<engine::Object> hudPos;
    engine::Handle<engine::Object> worldHPBar;
    engine::Handle<engine::Object> shieldObject;
    engine::Handle<engine::Object> shieldSliderObject;
    engine::Handle<engine::ParticleEffect> dropParticle, dropStoneParticle;
    double reward = 0;
    std::int32_t cosmicPercent = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    std::int32_t goldenCratePercent = 0;  // Very Hard: per 10,000 per crate, set at start
    engine::TemplateRef crate;            // Normal
    engine::TemplateRef rubyCrate, goldCrate;  // Hard and Very Hard
    engine::TemplateRef blueRubyCrate;    // Very Hard
    engine::Handle<engine::Object> cratePosition;
    engine::Handle<engine::Object> followLaser;  // Hard and Very Hard
    engine::TemplateRef cosmicCrate;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::AudioSource> audioPlayer;
    std::vector<engine::Handle<StarShipRaser>> raser;
    engine::Handle<StarShipRaserBomb> raserBombState;
    engine::Handle<StarShipLightBomb> lightBombState;
    engine::Handle<StarShipUltimate> ultimateBombState;  // Very Hard
    bool isDamageTextOn = true;
    bool isParticleOn = true;
    double MaxHp = 0;
    engine::Handle<engine::ParticleEffect> ExplosionParticle;
    engine::AudioClipRef audioClip;
    engine::AudioClipRef shieldOnAudio, shieldOffAudio;
    engine::Handle<engine::Object> QuaterSmoke, LowSmoke;
    std::int32_t bossIndex = 0;
    bool isHighLevel = false;
    engine::Handle<engine::Slider> hpBarSlider;  // `slider` on Normal
    engine::Handle<engine::Slider> shieldSlider;
    engine::Handle<engine::Text> shieldText;
    std::int32_t currentShield = 0;
    std::int32_t maxShield = 0;
    bool isShieldOn = false;
    bool isFullHP = false;
    bool isNineHp = false, isQuarterHP = false, isHalfHP = false, isLowerHp = false, isVeryLowHP = false;

    int Difficulty() const { return difficulty_; }

    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void Die() override;
    void ShieldOn(std::int32_t shield);
    void ShieldOff();

  protected:
    explicit StarShipStateBase(int difficulty) : difficulty_(difficulty) {}
    void OnStart() override;

  private:
    void NormalLadder(float f);
    void ShieldLadder(float f);
    void ShowSmoke(const engine::Handle<engine::Object>& smoke) const;
    void PayStoneFee();

    const int difficulty_;
    battle::DisplayToggles displayToggles_;  // ends with the ship
};

class StarShipState : public StarShipStateBase {
  public:
    StarShipState() : StarShipStateBase(0) {}
};

class HardStarShipState : public StarShipStateBase {
  public:
    HardStarShipState() : StarShipStateBase(1) {}

  protected:
    explicit HardStarShipState(int difficulty) : StarShipStateBase(difficulty) {}
};

class VeryHardStarShipState : public HardStarShipState {
  public:
    VeryHardStarShipState() : HardStarShipState(2) {}
};

}  // namespace bosses
