/*
 * Plays AudioSource components through a mixer opened without a device and checks which sounds it
 * holds and how loud they come out. Each test changes a source, calls Update so that the mixer
 * picks the change up from the world, then reads Soundings. Sounds move on as samples are pulled
 * with Mix, so pulling a second's worth of samples is how a test lets a one-shot end or a loop go
 * round.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/present/audio_listener.h"
#include "engine/present/audio_source.h"
#include "engine/window/sound_mixer.h"

namespace engine::window {
namespace {

// The mixer without a sound device: it follows the sources all the same, and its samples can
// be read by hand.
class SoundMixerTest : public ::testing::Test {
  protected:
    // One test sets the listener's volume to 0, and that setting is global, so without the reset
    // tests run later in the same process would be silent.
    void TearDown() override { AudioListener::ResetDefaults(); }

    // Mixes the next block and returns its highest absolute sample. The call also moves the sounds
    // on by that many samples, so some tests use it just to let time pass.
    float Loudness(int samples = 2048) {
        std::vector<float> out(static_cast<std::size_t>(samples));
        mixer.Mix(out.data(), samples);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        return peak;
    }

    World world;
    Look look;
    // look has to be declared before mixer: members are initialised in declaration order and mixer
    // is built from look.
    SoundMixer mixer{look, false};
};

TEST_F(SoundMixerTest, OneShotsSoundOnceAtTheirVolumeAndPitch) {
    auto* source = world.CreateObject("gun")->AddComponent<AudioSource>();
    source->SetVolume(0.5f);
    source->SetPitch(2);
    source->PlayOneShot(MakeAudioClip("RifleShot", 0.1f), 0.5f);
    source->PlayOneShot(MakeAudioClip("RifleShot", 0.1f));
    mixer.Update(world);
    auto soundings = mixer.Soundings();
    ASSERT_EQ(soundings.size(), 2u);
    EXPECT_EQ(soundings[0].clip, "RifleShot");
    // The source's 0.5 times the shot's own 0.5 gives 0.25; the second shot names no volume and
    // keeps the source's 0.5.
    EXPECT_FLOAT_EQ(soundings[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(soundings[1].volume, 0.5f);
    EXPECT_FALSE(soundings[0].loop);
    EXPECT_FLOAT_EQ(soundings[0].pitch, 2);
    EXPECT_GT(Loudness(), 0.01f);

    mixer.Update(world);
    EXPECT_EQ(mixer.Soundings().size(), 2u) << "a one-shot is started once, not at every look";
    Loudness(SoundMixer::kRate);  // a second later both have ended
    EXPECT_TRUE(mixer.Soundings().empty());
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(SoundMixerTest, MuteAndTheGlobalVolumeSilenceWhatStarts) {
    auto* source = world.CreateObject("gun")->AddComponent<AudioSource>();
    source->SetMute(true);
    source->PlayOneShot(MakeAudioClip("RifleShot", 0.1f));
    mixer.Update(world);
    EXPECT_TRUE(mixer.Soundings().empty());
    source->SetMute(false);
    AudioListener::SetVolume(0);
    source->PlayOneShot(MakeAudioClip("RifleShot", 0.1f));
    mixer.Update(world);
    EXPECT_TRUE(mixer.Soundings().empty());
}

TEST_F(SoundMixerTest, ALoopSoundsUntilItsSourceStopsOrGoes) {
    auto* source = world.CreateObject("engine")->AddComponent<AudioSource>();
    source->SetClip(MakeAudioClip("Hum", 0.2f));
    source->SetLoop(true);
    source->Play();
    mixer.Update(world);
    ASSERT_EQ(mixer.Soundings().size(), 1u);
    EXPECT_TRUE(mixer.Soundings()[0].loop);
    Loudness(SoundMixer::kRate);  // longer than the clip: a loop goes round
    EXPECT_EQ(mixer.Soundings().size(), 1u);
    source->SetMute(true);
    mixer.Update(world);
    // A muted loop stays listed at volume 0, whereas a one-shot played while muted is not started
    // at all.
    EXPECT_EQ(mixer.Soundings()[0].volume, 0) << "the mute follows a sounding loop";
    source->Stop();
    mixer.Update(world);
    EXPECT_TRUE(mixer.Soundings().empty());

    source->SetMute(false);
    source->Play();
    mixer.Update(world);
    ASSERT_EQ(mixer.Soundings().size(), 1u);
    source->object().SetActive(false);
    mixer.Update(world);
    EXPECT_TRUE(mixer.Soundings().empty()) << "a source switched off takes its loop with it";
}

TEST_F(SoundMixerTest, EachClipNameHasItsOwnVoice) {
    Voice a = VoiceFromName("RifleShot", 0.1f), b = VoiceFromName("MonsterDie", 0.8f);
    EXPECT_NE(a.frequency, b.frequency);
    EXPECT_EQ(VoiceFromName("RifleShot", 0.1f).frequency, a.frequency);
    EXPECT_FLOAT_EQ(b.seconds, 0.6f) << "long clips are cut to a short burst";
    look.voice = [](const std::string& clip) -> std::optional<Voice> {
        if (clip != "Click") return std::nullopt;
        Voice v;
        v.frequency = 1000;
        return v;
    };
    auto* source = world.CreateObject("ui")->AddComponent<AudioSource>();
    source->PlayOneShot(MakeAudioClip("Click", 0.1f));
    mixer.Update(world);
    EXPECT_EQ(mixer.Soundings().size(), 1u);
}

}  // namespace
}  // namespace engine::window
