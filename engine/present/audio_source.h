#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/present/audio_clip.h"

namespace engine {

// A sound source on an object: one clip played with Play, any number of one-shot sounds laid
// over it, and the settings the mixer reads. Playback runs in real time (sound does not slow
// down with the game speed) and lasts the clip's length divided by the pitch at its start.
// Switching the object or the component off stops everything.
class AudioSource : public Component {
  public:
    // How many one-shots RecentOneShots() keeps, and how many may sound at once.
    static constexpr std::size_t kRecentOneShots = 32;
    static constexpr std::size_t kMaxVoices = 64;

    struct OneShot {
        std::string clip;
        float volumeScale = 1;
        float pitch = 1;
        double startedAt = 0;  // real seconds
    };
    // The last one-shots, oldest first, in a ring that keeps its slots (a shot per gun fire).
    class RecentShots {
      public:
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        const OneShot& operator[](std::size_t i) const { return slots_[(first_ + i) % kRecentOneShots]; }
        const OneShot& back() const { return (*this)[count_ - 1]; }
        // Adds a shot, dropping the oldest when full.
        void Add(const std::string& clip, float volumeScale, float pitch, double startedAt);

      private:
        std::array<OneShot, kRecentOneShots> slots_;
        std::size_t first_ = 0;
        std::size_t count_ = 0;
    };

    // The list of sounding one-shots is made as long as it may get, so no shot (a pooled unit's
    // first, or one more at once than ever) reaches the allocator.
    AudioSource() { voices_.reserve(kMaxVoices); }

    const AudioClipRef& Clip() const { return clip_; }
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }

    // Starts the clip from its beginning (nothing without a clip, or while switched off).
    void Play();
    // Stops the clip and every one-shot still sounding.
    void Stop();
    // The clip started by Play is sounding (one-shots aside).
    bool IsPlaying() const;
    std::int64_t PlayCount() const { return playCount_; }

    // Lays a sound over whatever plays; ignored while switched off. A missing clip is logged.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);
    std::int64_t OneShotCount() const { return oneShotCount_; }
    int SoundingOneShots() const;
    const RecentShots& RecentOneShots() const { return recent_; }

    float Volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v >= 0 ? (v > 1 ? 1 : v) : 0; }
    float Pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p >= -3 ? (p > 3 ? 3 : p) : (p < -3 ? -3 : 1); }
    bool Mute() const { return mute_; }
    void SetMute(bool m) { mute_ = m; }
    bool Loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // What the mixer outputs for this source: 0 when muted or paused, else volume × global volume.
    float EffectiveVolume() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    double Now() const;
    static double EndOf(double start, float length, float pitch);

    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;

    bool playing_ = false;
    double playEnd_ = 0;
    std::int64_t playCount_ = 0;

    std::vector<double> voices_;  // end times of the one-shots that may still sound
    RecentShots recent_;
    std::int64_t oneShotCount_ = 0;
};

}  // namespace engine
