/*
 * Tracks playback by clock arithmetic alone: starting a sound computes its end time, and the
 * queries compare that with the current real time, so nothing needs a per-frame update. Play keeps
 * one end time for the clip, while PlayOneShot keeps one per shot in voices_ and notes the shot in
 * recent_. Disabling goes through Stop, which ends both kinds but leaves the counters and recent_
 * alone.
 */
#include "engine/present/audio_source.h"

#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/present/audio_listener.h"

namespace engine {

double AudioSource::Now() const {
    return object().world().clock().realTime;
}

// A 3 s clip started at 10 with pitch 1.5 or -1.5 ends at 12.
double AudioSource::EndOf(double start, float length, float pitch) {
    double speed = std::fabs(static_cast<double>(pitch));
    if (speed < 1e-6) return std::numeric_limits<double>::infinity();  // a stalled sound never ends
    return start + static_cast<double>(length > 0 ? length : 0) / speed;
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    playing_ = true;
    playEnd_ = EndOf(Now(), clip_->length, pitch_);
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    voices_.clear();
}

bool AudioSource::IsPlaying() const {
    return playing_ && (loop_ || Now() < playEnd_);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!clip) {
        LogWarning("one-shot sound without a clip on " + name());
        return;
    }
    if (!IsActiveAndEnabled()) return;
    double now = Now();
    std::erase_if(voices_, [now](double end) { return end <= now; });
    // At the cap the earliest started shot gives way, whatever its end time, which keeps push_back
    // within the reserved capacity.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(EndOf(now, clip->length, pitch_));
    recent_.Add(clip->name, volumeScale, pitch_, now);
    ++oneShotCount_;
}

void AudioSource::RecentShots::Add(const std::string& clip, float volumeScale, float pitch, double startedAt) {
    OneShot* slot;
    if (count_ < kRecentOneShots) {
        slot = &slots_[(first_ + count_++) % kRecentOneShots];
    } else {
        // Full: the oldest slot is overwritten and first_ moves on, wrapping from 31 to 0.
        slot = &slots_[first_];
        first_ = (first_ + 1) % kRecentOneShots;
    }
    slot->clip = clip;  // assigned into the slot's own text, so its buffer is kept
    slot->volumeScale = volumeScale;
    slot->pitch = pitch;
    slot->startedAt = startedAt;
}

int AudioSource::SoundingOneShots() const {
    double now = Now();
    int n = 0;
    for (double end : voices_)
        if (end > now) ++n;
    return n;
}

float AudioSource::EffectiveVolume() const {
    return mute_ || AudioListener::Paused() ? 0.0f : volume_ * AudioListener::Volume();
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
