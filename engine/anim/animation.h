#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
};

// A simple player of named clips, one at a time (a lid that opens, a model's poses). Time is the
// scene's scaled time, so a paused game holds the clip.
class Animation : public Component {
  public:
    Animation() = default;
    // `defaultClip` empty: the first clip.
    explicit Animation(std::vector<AnimationClip> clips, std::string defaultClip = {});

    void AddClip(AnimationClip clip);
    // In the order they were added.
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::string& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }

    // Plays the default clip whenever the component becomes active and enabled.
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Starts the clip from its beginning, replacing the one playing. False (and nothing changes)
    // for an unknown name, or while the component is inactive or disabled.
    bool Play();
    bool Play(std::string_view clip);
    void Stop();

    // A clip that does not loop stops playing when its length has passed.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clip) const;
    // The clip last started ("" before any).
    const std::string& CurrentClip() const { return current_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    const AnimationClip* Find(std::string_view name) const;
    double Now() const;

    std::vector<AnimationClip> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    std::string current_;
    bool playing_ = false;
    double startedAt_ = 0;
};

}  // namespace engine
