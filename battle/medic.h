#pragma once

#include <cstdint>

#include "battle/detector.h"
#include "battle/drone_state.h"
#include "battle/turn_memo.h"
#include "engine/core/event.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"

namespace battle {

// The healing drone's state: `atk` is the heal of one tick, `atkSpeed` the seconds between
// ticks; both grow from the stored defence and the owned healing gear when the unit is made.
class MedicState : public DroneState {
  protected:
    void OnCreate() override;
};

// Lists the "Player"-tagged unit that enters the healing drone's volume, with a sound.
class MedicDetector : public AIDetector {
  public:
    engine::Handle<engine::AudioSource> audioComp;
    engine::AudioClipRef clip;

  protected:
    void OnStart() override;
    void Enter(engine::Collider& other) override;
};

// Holds a beam on the one unit it heals and heals it on a timer; the intense-heal skill
// multiplies the heal for a while.
class MedicHeal : public engine::Behaviour {
  public:
    engine::Handle<AIDetector> detector;
    engine::Handle<MedicState> state;
    engine::Handle<engine::AudioSource> audioPlayer;
    engine::AudioClipRef intenseClip;
    engine::Handle<engine::Object> linePosition;  // the beam's start
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<StateBase> playerState;  // the unit being healed
    engine::Vector3 offset;
    bool atkReady = false;
    float rotateSpeedWhenAtk = 6;
    float velocityRoto = 0;
    std::int64_t healAmount = 0;
    std::int64_t healAmountTemp = 0;
    engine::Handle<engine::ParticleEffect> healIntenseParticle;

    void HealIntense();
    void StopIntense();
    void ReadyAction() { atkReady = true; }

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;

  private:
    void ShowBeam(bool shown);

    engine::Subscription onHeal_;
    TurnMemo turnMemo_;
};

}  // namespace battle
