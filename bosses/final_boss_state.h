#pragma once

#include <cstdint>
#include <vector>

#include "battle/enemy_payouts.h"
#include "battle/state_base.h"
#include "bosses/final_boss_weapons.h"
#include "engine/core/scene_instance.h"
#include "engine/core/template.h"
#include "engine/physics/capsule_collider.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/present/text_mesh.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "bosses/world_boss_manager.h"

namespace bosses {

class FinalBossEnergyBox;

// The final boss: raw damage, no defence. Its first hit and five hit-point thresholds (85, 70,
// 50, 30 and 10 %) each raise a 200-point shield that only its energy boxes can break, one point
// per box hit, and start or harden one of its hazards. Its death pays crystals, cosmic matter,
// one or two crates, up to three cosmic crates and, on a high level, mystic stones.
class FinalBossState : public battle::StateBase {
  public:
    static constexpr std::uint8_t kShield = 200;

    engine::TemplateRef hudCosmicText, darkStoneText;
    engine::Handle<engine::Object> hudPos;
    engine::Handle<engine::ParticleEffect> dropParticle, dropStoneParticle;
    double reward = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    engine::TemplateRef crate;
    engine::Handle<engine::Object> cratePosition;
    engine::TemplateRef cosmicCrate;
    engine::Handle<engine::AudioSource> audioPlayer;
    engine::Handle<FinalBossBlackBomb> blackBombState, blackBombState2;
    engine::Handle<FinalBossUltimate> ultimate;
    engine::Handle<BlackHole> blackHoleState;
    engine::Handle<FinalBossMine> mineState;
    engine::Handle<FinalBossBeam> beamState;
    engine::Handle<engine::Object> blackHole;  // inactive until the 85 % step
    bool isDamageTextOn = true;
    bool isParticleOn = true;
    double MaxHp = 0;  // the starting hit points: the measure of the bar and the ladder
    engine::Handle<engine::Object> ExplosionParticle;
    engine::Handle<engine::Object> bossBody;
    engine::AudioClipRef audioClip;
    std::int32_t bossIndex = 0;
    bool isHighLevel = false;
    engine::Handle<engine::Object> worldHPBar;
    engine::Handle<engine::Slider> slider;
    bool phase1 = false, phase2 = false, phase3 = false, phase4 = false, phase5 = false, phase6 = false;
    engine::Handle<engine::Object> shieldSliderObject;
    engine::Handle<engine::ParticleEffect> shieldParticle;
    engine::Handle<engine::Slider> shieldSlider;
    engine::Handle<engine::Text> shieldText;
    std::uint8_t currentShield = 0, maxShield = 0;
    bool isShieldOn = false;
    engine::AudioClipRef shieldOnAudio;
    std::vector<engine::Handle<FinalBossEnergyBox>> shieldBox;
    float xPos = 0, zPos = 0;
    engine::Vector3 RandomVector;
    engine::Handle<engine::Object> energySpawnZone;
    std::uint8_t x = 1;

    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void Die() override;
    void ShieldOn();
    void TakeShieldDmg();
    // Shields broken by the boxes so far (for the play report and the tests).
    int ShieldsBroken() const { return shieldsBroken_; }

  protected:
    void OnStart() override;

  private:
    void Ladder(float r);
    void BombDelay(std::int32_t seconds);
    void BlackHoleStep(float scale, float power);

    battle::DisplayToggles displayToggles_;  // ends with the boss
    int shieldsBroken_ = 0;
};

// An energy box of the final boss's shield: every hit on it, whatever its damage, takes one of
// its 50 points and one point off the boss's shield. Dead (glow off, text hidden, collider off)
// at 0 and until the next shield re-arms it.
class FinalBossEnergyBox : public battle::StateBase {
  public:
    static constexpr double kHits = 50;

    engine::Handle<engine::TextMesh> hpText;
    engine::Handle<engine::ParticleEffect> particle;
    engine::Handle<engine::CapsuleCollider> capsule;
    engine::Handle<FinalBossState> bossState;

    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    void Die() override;
    void BoxOn();
};

// The final boss's arena: the world-boss arenas' start (the soldier walks into the start zone,
// 3-2-1, the music) for a boss with no difficulty; the countdown's end switches on `bossCollider`.
class FinalBossManager : public WorldBossArena {
  public:
    static FinalBossManager* instance() { return m_instance.Get(); }

    engine::Handle<engine::CapsuleCollider> bossCollider;

  protected:
    int Difficulty() const override { return 0; }
    engine::Object* Boss(int) const override { return nullptr; }  // always shown
    void Arm(int difficulty) override;
    void Publish() override { m_instance.Set(this); }

  private:
    static engine::SceneInstance<FinalBossManager> m_instance;
};

}  // namespace bosses
