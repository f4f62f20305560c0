#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/window/look.h"

namespace engine {
class AudioSource;
class World;
}  // namespace engine

namespace engine::window {

// The voice made for a clip name the look does not know: a steady tone whose pitch and colour
// come from the name, as long as the clip (within 0.05 to 0.6 seconds).
Voice VoiceFromName(const std::string& clip, float clipLength);

// Sounds the game's audio sources through the sound device: each one-shot a burst, each played
// clip a sounding that repeats while the source loops, at the source's volume and pitch, with
// the mute and the global volume applied. Without a sound device it keeps its books and is
// silent.
class SoundMixer {
  public:
    static constexpr int kRate = 44100;

    explicit SoundMixer(const Look& look, bool openDevice = true);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    bool HasDevice() const { return device_ != 0; }
    // Once a frame, after the world's frame: starts what the sources started, follows loops.
    void Update(const World& world);

    struct Sounding {
        std::string clip;
        float volume = 0;
        float pitch = 1;
        bool loop = false;
    };
    std::vector<Sounding> Soundings() const;
    // Mixes the next samples (mono floats); the device calls it, and tests without a device.
    void Mix(float* out, int samples);

  private:
    struct Playing {
        std::uint64_t id;
        std::string clip;
        Voice voice;
        float volume;
        float pitch;
        bool loop;
        double t = 0;        // seconds into the sounding
        double phase = 0;
        std::uint32_t noise = 1;
        bool done = false;
    };
    struct Source {
        Handle<AudioSource> source;
        std::int64_t oneShots = 0;
        std::int64_t plays = 0;
        std::uint64_t clipVoice = 0;  // the sounding of the played clip, 0 for none
    };
    void Start(const std::string& clip, float length, float volume, float pitch, bool loop, std::uint64_t* id);
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    const Look& look_;
    std::uint32_t device_ = 0;
    mutable std::mutex mutex_;
    std::vector<Playing> playing_;
    std::vector<Source> sources_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine::window
