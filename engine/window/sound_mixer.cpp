/*
 * Turns the audio sources' play counters into synthesised tones. Update compares the counts of
 * each source with those it saw last and has Start add an entry to playing_ for what is new; Mix,
 * which the device calls on its own thread, advances the entries sample by sample and drops the
 * finished ones. Both hold mutex_ while they touch that list. A voice comes from the look, or from
 * a hash of the clip's name when the look gives none, so a name keeps its sound.
 */
#include "engine/window/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/present/audio_source.h"

namespace engine::window {

namespace {

constexpr std::size_t kMaxPlaying = 48;

std::uint32_t Fnv(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Only the fraction of the phase picks the point in the wave. Noise ignores the phase: it steps
// the caller's xorshift state once per sample and maps the low 16 bits to -1 up to just below 1.
float Sample(Voice::Wave wave, double phase, std::uint32_t& noise) {
    double frac = phase - std::floor(phase);
    switch (wave) {
        case Voice::Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * frac));
        case Voice::Wave::Square:
            return frac < 0.5 ? 0.6f : -0.6f;
        case Voice::Wave::Saw:
            return static_cast<float>(2 * frac - 1) * 0.6f;
        case Voice::Wave::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise & 0xFFFF) / 32768.0f - 1.0f;
    }
    return 0;
}

}  // namespace

Voice VoiceFromName(const std::string& clip, float clipLength) {
    const std::uint32_t h = Fnv(clip);
    Voice v;
    v.wave = static_cast<Voice::Wave>(h % 3);  // tones; noise only where the look asks for it
    // One of 25 semitones over two octaves: step 0 gives 220 Hz, step 12 gives 440 and step 24
    // gives 880.
    v.frequency = 220.0f * std::exp2(static_cast<float>((h >> 4) % 25) / 12.0f);
    // A sweep falls by an octave; 0 tells Mix to hold the frequency.
    v.sweepTo = (h >> 12) % 2 ? v.frequency * 0.5f : 0;
    // A length of 0 becomes 0.15 s, and a 3 s clip is cut to 0.6 s.
    v.seconds = std::clamp(clipLength > 0 ? clipLength : 0.15f, 0.05f, 0.6f);
    v.gain = 0.3f;
    return v;
}

// The look is kept by reference and must outlive the mixer.
SoundMixer::SoundMixer(const Look& look, bool openDevice) : look_(look) {
    if (!openDevice) return;
    // No sound device is no error: the game is then silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SoundMixer::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The last 0 allows no change of format, so SDL converts for the device and Mix can count on
    // mono floats at kRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused. From here on Callback may run, and by now every member is
    // constructed.
    SDL_PauseAudioDevice(device_, 0);
}

SoundMixer::~SoundMixer() {
    if (device_ == 0) return;
    // Closing comes first because it ends the callbacks, which use this object's members.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundMixer::Callback(void* self, std::uint8_t* stream, int bytes) {
    static_cast<SoundMixer*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

// The caller holds mutex_, as Update does, since the audio thread walks playing_ too.
void SoundMixer::Start(const std::string& clip, float length, float volume, float pitch, bool loop,
                       std::uint64_t* id) {
    std::optional<Voice> voice = look_.voice ? look_.voice(clip) : std::nullopt;
    if (playing_.size() >= kMaxPlaying) playing_.erase(playing_.begin());  // the oldest gives way
    Playing p{nextId_++, clip, voice ? *voice : VoiceFromName(clip, length), volume, pitch, loop};
    // A xorshift state of 0 would stay 0, so the lowest bit is set.
    p.noise = Fnv(clip) | 1u;
    if (id) *id = p.id;
    playing_.push_back(std::move(p));
}

void SoundMixer::Update(const World& world) {
    std::lock_guard lock(mutex_);
    std::erase_if(sources_, [](const Source& s) { return !s.source.Get(); });
    std::vector<AudioSource*> live = world.FindAll<AudioSource>();
    for (AudioSource* a : live) {
        auto it = std::find_if(sources_.begin(), sources_.end(), [&](const Source& s) { return s.source.Get() == a; });
        if (it == sources_.end()) {
            sources_.push_back(Source{Handle<AudioSource>(a)});
            it = sources_.end() - 1;
        }
        const float level = a->EffectiveVolume();
        // One-shots started since the last look, newest last.
        const std::int64_t fresh = std::min<std::int64_t>(a->OneShotCount() - it->oneShots,
                                                          static_cast<std::int64_t>(a->RecentOneShots().size()));
        it->oneShots = a->OneShotCount();
        const auto& recent = a->RecentOneShots();
        for (std::size_t i = recent.size() - static_cast<std::size_t>(std::max<std::int64_t>(0, fresh)); i < recent.size();
             ++i) {
            const auto& shot = recent[i];
            // A silent shot is not started, so it pushes no audible sound out of the full list.
            if (level * shot.volumeScale > 0)
                Start(shot.clip, 0, level * shot.volumeScale, std::fabs(shot.pitch), false, nullptr);
        }
        // Unlike a one-shot, a clip starts even at level 0, because its volume is followed below
        // and may rise later.
        if (a->PlayCount() != it->plays && a->Clip()) {
            it->plays = a->PlayCount();
            // The old sounding must be marked before Start overwrites clipVoice with the new id.
            // Ids begin at 1, so 0 matches nothing.
            for (Playing& p : playing_)
                if (p.id == it->clipVoice) p.done = true;
            Start(a->Clip()->name, a->Clip()->length, level, std::fabs(a->Pitch()), a->Loop(), &it->clipVoice);
        }
        // The played clip follows its source: stopped, muted, louder or softer.
        for (Playing& p : playing_) {
            if (p.id != it->clipVoice || it->clipVoice == 0) continue;
            // A sounding that does not loop plays to its end while its source stays active; a
            // looping one would never end by itself.
            if (!a->IsPlaying() && (p.loop || !a->IsActiveAndEnabled())) p.done = true;
            p.volume = level;
            p.loop = a->Loop();
        }
    }
    // Sources that went away take their sounds with them.
    for (Playing& p : playing_) {
        if (!p.loop) continue;
        bool owned = std::any_of(sources_.begin(), sources_.end(), [&](const Source& s) {
            return s.clipVoice == p.id && s.source.Get() && s.source.Get()->IsActiveAndEnabled();
        });
        if (!owned) p.done = true;
    }
    std::erase_if(playing_, [](const Playing& p) { return p.done; });
}

std::vector<SoundMixer::Sounding> SoundMixer::Soundings() const {
    std::lock_guard lock(mutex_);
    std::vector<Sounding> out;
    for (const Playing& p : playing_) out.push_back({p.clip, p.volume, p.pitch, p.loop});
    return out;
}

void SoundMixer::Mix(float* out, int samples) {
    std::fill(out, out + samples, 0.0f);
    std::lock_guard lock(mutex_);
    const double dt = 1.0 / kRate;
    for (Playing& p : playing_) {
        // Pitch 2 halves the length here and doubles the frequency below. The floor of 0.05 keeps
        // a pitch of 0 from dividing by zero.
        const double length = p.voice.seconds / std::max(0.05f, p.pitch);
        for (int i = 0; i < samples && !p.done; ++i) {
            if (p.t >= length) {
                if (!p.loop) {
                    p.done = true;
                    break;
                }
                p.t = 0;
            }
            const double k = p.t / length;
            const double f = p.voice.sweepTo > 0 ? p.voice.frequency + (p.voice.sweepTo - p.voice.frequency) * k
                                                 : p.voice.frequency;
            // Adding up the phase keeps the wave continuous while the frequency sweeps.
            p.phase += f * p.pitch * dt;
            const double attack = std::min(1.0, p.t / 0.005);
            // The 5 ms rise avoids a click at the start. A single sounding then fades, down to a
            // quarter at half its length; a loop holds its level.
            const double envelope = p.loop ? attack : attack * (1 - k) * (1 - k);
            out[i] += static_cast<float>(envelope) * p.voice.gain * p.volume * Sample(p.voice.wave, p.phase, p.noise);
            p.t += dt;
        }
    }
    std::erase_if(playing_, [](const Playing& p) { return p.done; });
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::window
