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

// A common monster of the stages: a pooled unit that on death pays crystals, counts the kill
// and its mission, rolls for cosmic matter and (high-level ones) mystic stones, and goes back to
// its spawner's pool one second later.
class MonsterState : public StateBase {
  public:
    engine::TemplateRef hudCosmicText;
    engine::TemplateRef darkStoneText;
    engine::Handle<engine::Object> hudPos;
    engine::TemplateRef hpBarPrefab;
    engine::Vector3 hpBarOffset{0, 1, 0};
    engine::Handle<engine::ParticleEffect> dropParticle;
    engine::Handle<engine::ParticleEffect> dropStoneParticle;
    double reward = 0;
    std::int32_t cosmicPercent = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    engine::Handle<engine::Canvas> hpCanvas;
    engine::Handle<engine::Slider> hpSlider;
    engine::Handle<engine::Object> hpBar;
    bool isDamageTextOn = true;
    bool isParticleOn = true;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::AudioSource> audioPlayer;
    bool notRecycle = false;
    bool spawn2 = false;
    bool isHighLevel = false;
    engine::Handle<engine::ParticleEffect> ExplosionParticle;
    engine::AudioClipRef audioClip;
    std::int32_t questIndex = 0;

    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void Die() override;
    void DieSetting();
    void SetHpBar();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void ApplyPayoutMultipliers();

    DisplayToggles displayToggles_;  // ends with this unit
};

}  // namespace battle
