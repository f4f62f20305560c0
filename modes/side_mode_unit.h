#pragma once

#include "battle/enemy_payouts.h"
#include "battle/state_base.h"
#include "engine/anim/animator.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_agent.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace modes {

// What the enemies of the mystic planet, the temple and the defence base share: they lower their
// defence by the soldier's penetration (once, at their first start), follow the HUD's display
// settings, take hits with the usual floor of 1 and carry a floating HP bar.
class SideModeUnit : public battle::StateBase {
  public:
    engine::Handle<engine::Object> hudPos;  // where numbers and labels appear
    engine::TemplateRef hpBarPrefab;
    engine::Vector3 hpBarOffset;
    engine::Handle<engine::Canvas> hpCanvas;
    engine::Handle<engine::Slider> hpSlider;
    engine::Handle<engine::Object> hpBar;
    bool isDamageTextOn = true;
    bool isParticleOn = true;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::AudioSource> audioPlayer;
    engine::Handle<engine::ParticleEffect> ExplosionParticle;  // may be absent
    engine::AudioClipRef audioClip;                           // may be absent

    // Ignored once dead; at 0 hit points the unit dies.
    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    // The bar under the scene's "HPCanvas", pointed at this unit.
    void SetHpBar();

  protected:
    explicit SideModeUnit(engine::Vector3 barOffset) : hpBarOffset(barOffset) {}

    // Penetration, display settings, then SetUp (the mode's own values), then the unit's own
    // components, MaxHP and the bar.
    void OnStart() override;
    virtual void SetUp() {}
    // The bar goes with the unit.
    void OnDestroy() override;

    engine::Vector3 LabelAt() const;
    // The animation trigger "IsDead", the state Dead and the agent stopped.
    void FallDead();

  private:
    battle::DisplayToggles displayToggles_;  // ends with this unit
};

}  // namespace modes
