#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

// A particle effect (muzzle flash, explosion, smoke). Shown and hidden through its object; an
// effect whose object or component is switched off stops at once. A non-looping effect plays
// for Duration() seconds of scaled time (its last particles included), then stops by itself.
class ParticleEffect : public Component {
  public:
    // Starts (or restarts) the effect, and with `withChildren` the active effects below it too.
    // Nothing happens while the object is inactive or the component disabled.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool IsPlaying() const;
    // Times Play started this effect (tests see each flash).
    std::int64_t PlayCount() const { return playCount_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    float StartSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    // Plays by itself each time it becomes active and enabled (pooled effects shown on demand).
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlaySelf();
    double Now() const;

    bool loop_ = false;
    float duration_ = 1;
    float startSize_ = 1;
    bool playOnAwake_ = true;
    bool playing_ = false;
    double startedAt_ = 0;
    std::int64_t playCount_ = 0;
};

}  // namespace engine
