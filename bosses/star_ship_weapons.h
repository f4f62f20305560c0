#pragma once

#include <cstdint>
#include <functional>

#include "battle/gun.h"
#include "battle/state_base.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"

namespace bosses {

// The Command Ship's gun: fires at the first unit the ship detects, within the ship's reach,
// every `atkSpd` seconds, dealing the ship's attack as it stands at each shot.
class StarShipGun : public engine::Behaviour {
  public:
    engine::Handle<battle::StateBase> state;  // the ship, found at start among the object and its parents
    engine::Handle<battle::StateBase> targetState;
    bool atkReady = false;
    engine::Handle<battle::Gun> gun;  // the shot effect only
    float atkSpd = 1;

    void ReadyAction();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;

    virtual bool Dormant() const { return false; }
    virtual std::int64_t ShotDamage() const;
};

// A laser turret of the ship: the gun's design, dormant until the ship's ladder starts it, with a
// damage fixed at start at ten times the ship's attack.
class StarShipRaser : public StarShipGun {
  public:
    std::int64_t LaserDmg = 0;
    bool isStartRaser = false;

  protected:
    void OnStart() override;
    bool Dormant() const override { return !isStartRaser; }
    std::int64_t ShotDamage() const override { return LaserDmg; }
};

// What the ship's volley launchers share: the ship, the target chosen once, and a routine that
// launches and then waits the launcher's delay as it stands at that moment, until the ship dies.
class StarShipLauncher : public engine::Behaviour {
  public:
    engine::Handle<battle::StateBase> state;
    engine::Handle<battle::StateBase> targetState;

  protected:
    void OnStart() override;
    // `aimed`: launches only at a living target, chosen from the ship's detected list once.
    engine::Routine Volley(bool aimed, std::function<void()> launch, const std::int32_t* delay);
    battle::StateBase* Target() const { return targetState.Get(); }
};

// Homing light bombs from `lightBombPos`, two volley kinds.
class StarShipLightBomb : public StarShipLauncher {
  public:
    engine::Handle<engine::Object> lightBombPos;
    engine::AudioClipRef audioClip;
    engine::Handle<engine::AudioSource> audioPlayer;
    std::int32_t LightBombDelay = 15;
    std::int32_t LightBombDelay2 = 15;
    std::int64_t BombDmg = 0;
    std::int64_t BombDmg2 = 0;

    engine::Routine StartLightBomb();
    engine::Routine StartLightBomb2();
    void StartLightBombing();
    void StartLightBombing2();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void Launch(bool isHardBomb);
};

// Delayed laser strikes where the target stood, two volley kinds.
class StarShipRaserBomb : public StarShipLauncher {
  public:
    std::int32_t laserBombDelay = 5;
    std::int32_t laserBombDelay2 = 5;
    std::int64_t BombDmg = 0;
    std::int64_t BombDmg2 = 0;

    engine::Routine StartLaserBomb();
    engine::Routine StartLaserBomb2();
    void StartLaserBombing();
    void StartLaserBombing2();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void Launch(bool isHardBomb);
};

// The Very Hard ship's ultimate: a large timed blast from `ultimateBombPos`, with or without a
// target, announced by `indicator` for 5 s.
class StarShipUltimate : public StarShipLauncher {
  public:
    static constexpr float kExplosionRange = 14.5f;

    engine::Handle<engine::Object> indicator;
    engine::Handle<engine::Object> ultimateBombPos;
    engine::AudioClipRef audioClip;
    engine::Handle<engine::AudioSource> audioPlayer;
    std::int32_t ultimateBombDelay = 30;
    std::int64_t BombDmg = 0;

    engine::Routine StartUltimateBomb();
    void StartUltimateBombing();
    void IndicatorOff();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void Launch();
};

}  // namespace bosses
