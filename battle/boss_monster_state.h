#pragma once

#include "battle/enemy_payouts.h"

#include <cstdint>

#include "battle/state_base.h"
#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_agent.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace battle {

// The boss of a stage: a single scene unit that pays its own rewards, records a boss kill, may
// drop up to three cosmic crates, and removes itself and its bar ten seconds after death.
class BossMonsterState : public StateBase {
  public:
    static constexpr int kCrateRolls = 3;

    engine::TemplateRef hudCosmicText;
    engine::TemplateRef darkStoneText;
    engine::Handle<engine::Object> hudPos;
    engine::TemplateRef hpBarPrefab;
    engine::Vector3 hpBarOffset{0, 2.5f, 0};
    engine::Handle<engine::ParticleEffect> dropParticle;
    engine::Handle<engine::ParticleEffect> dropStoneParticle;
    double reward = 0;
    std::int32_t cosmicPercent = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    std::int32_t cosmicBoxPercent = 0;
    engine::TemplateRef cosmicCrate;  // carries a CosmicCrate
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::AudioSource> audioPlayer;
    engine::Handle<engine::Canvas> hpCanvas;
    engine::Handle<engine::Slider> hpSlider;
    engine::Handle<engine::Object> hpBar;
    bool isDamageTextOn = true;
    bool isParticleOn = true;
    engine::Handle<engine::ParticleEffect> ExplosionParticle;
    engine::AudioClipRef audioClip;
    std::int32_t bossIndex = 0;
    bool isHighLevel = false;

    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void Die() override;
    void DieSetting();
    void SetHpBar();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    DisplayToggles displayToggles_;  // ends with this unit
};

}  // namespace battle
