#pragma once

#include <cstdint>

#include "battle/state_base.h"
#include "bosses/star_ship_weapons.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"

namespace bosses {

// The final boss's hazards. Each is started (or hardened) by the boss's ladder and ends at its
// next step once the boss is dead.

// A black-bomb launcher on the boss (it has two): the volley design of the Command Ship's
// launchers, a bomb from `BombPos` at the target chosen once from the boss's detected list,
// every `bombDelay` seconds as it stands at each wait.
class FinalBossBlackBomb : public StarShipLauncher {
  public:
    engine::Handle<engine::Object> BombPos;
    engine::AudioClipRef audioClip;
    engine::Handle<engine::AudioSource> audioPlayer;
    std::int32_t bombDelay = 15;
    std::int64_t BombDmg = 0;

    engine::Routine StartBlackBomb();
    void StartBlackBombing();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void Launch();
};

// Drops a mine every `mineSpawnTime` seconds on a whole-unit spot of the square of half extent
// `x` around `mineSpawnZone`.
class FinalBossMine : public engine::Behaviour {
  public:
    float xPos = 0, zPos = 0;
    engine::Vector3 RandomVector;
    engine::Handle<battle::StateBase> state;
    engine::Handle<engine::Object> mineSpawnZone;
    std::int32_t x = 1;
    float mineSpawnTime = 4;

    engine::Routine MineCoroutine();
    void StartMine();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
};

// The black hole: every 0.2 s it drags its target towards itself by the frame's length times
// `blackHolePower`, and every `blackHoleInterval` seconds it hurts every body within 2.5 of its
// centre, whatever its scale.
class BlackHole : public engine::Behaviour {
  public:
    static constexpr float kRadius = 2.5f;
    static constexpr float kPullEvery = 0.2f;

    engine::Handle<battle::StateBase> state;
    engine::Handle<battle::StateBase> targetState;
    std::int32_t blackHoleInterval = 1;
    float blackHolePower = 3;
    std::int64_t BombDmg = 0;
    std::uint32_t layermask = 0;

    void StartBlackHoleCoroutine();

  protected:
    void OnStart() override;

  private:
    engine::Routine StartBlackHole();
    engine::Routine ApplyDamage();
    bool TargetAlive() const;
};

// The beam: every `beamInterval` seconds it aims at where the target stands for 41 steps of
// 0.05 s, then fires a thick line for 301 steps of 0.03 s whose end creeps after the target at
// 15 units a second. It deals no damage.
class FinalBossBeam : public engine::Behaviour {
  public:
    static constexpr int kAimSteps = 40;
    static constexpr int kFireSteps = 300;

    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<engine::ParticleEffect> laserStart, laserEnd;
    engine::Handle<engine::Object> target;
    engine::Handle<engine::Object> selfPosition;
    engine::Handle<battle::StateBase> state;
    engine::Vector3 offset{0, 1, 0};
    engine::Vector3 crtTargetpos;
    float beamInterval = 30;
    engine::Vector3 lerpTarget;
    std::int32_t count = 0;

    engine::Routine BeamCoroutine();
    void StartBeam();
    // The line is out (aiming or firing).
    bool Drawing() const { return drawing_; }
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    engine::Routine ReadyBeam();
    engine::Routine LaunchBeam();
    engine::Vector3 TargetPoint() const;
    engine::Vector3 Origin() const;
    void Draw(engine::Vector3 end);
    void Effects(bool playing);

    bool drawing_ = false;
};

// The ultimate: every `ultimateInterval` seconds a charge glow; 8 s later a blast of
// `ExplosionRange` around the glow, whose effects are hidden 1.2 s after it. Switching the
// component off stops its routine and its pending blast.
class FinalBossUltimate : public engine::Behaviour {
  public:
    static constexpr float kCharge = 8;

    engine::Handle<engine::Object> bombParticle, lightParticle;
    engine::Handle<engine::AudioSource> AudioPlayer;
    engine::AudioClipRef ExplosionClip;
    engine::Handle<battle::StateBase> state;
    std::uint32_t layermask = 0;
    std::int64_t dmg = 0;
    float ExplosionRange = 0;
    std::int32_t ultimateInterval = 10;

    engine::Routine UltimateCoroutine();
    void StartUltimate();
    void Explosion();
    void DestroyBomb();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace bosses
