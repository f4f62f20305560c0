/*
 * Drives the sound, rendering, particle, text and settings classes without a real display, by
 * stepping a world in fixed frames and reading back their state. Durations are tested by running a
 * frame count just short of or just past the end. Audio listener, screen sleep and quality
 * settings are static and outlive a test, so the fixture resets them after each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/present/audio_listener.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"
#include "engine/present/quality_settings.h"
#include "engine/present/renderer.h"
#include "engine/present/screen_sleep.h"
#include "engine/present/text_mesh.h"

namespace engine {
namespace {

class Presentation : public ::testing::Test {
  protected:
    void TearDown() override {
        AudioListener::ResetDefaults();
        ScreenSleep::ResetDefaults();
        QualitySettings::ResetDefaults();
    }
    World world;
    // Built on world, so it must be declared after it.
    HeadlessRunner run{world};  // 1/60 s frames
};

TEST_F(Presentation, StopEndsTheClipAndEveryOneShot) {
    auto* source = world.CreateObject("gun")->AddComponent<AudioSource>();
    auto shot = MakeAudioClip("shot", 0.5f);
    source->SetClip(MakeAudioClip("loop", 1.0f));
    source->Play();
    source->PlayOneShot(shot, 0.8f);
    // Set between the two one-shots to show that each keeps the pitch it started with. The first
    // lasts 0.5 s, or 30 frames, and the second 0.25 s, or 15 frames. Had the new pitch reached
    // the first, it would also be over after the 16 frames run below.
    source->SetPitch(2);
    source->PlayOneShot(shot);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->SoundingOneShots(), 2);
    run.RunFrames(16);  // past 0.25 s: the one-shot at pitch 2 is over
    EXPECT_EQ(source->SoundingOneShots(), 1);

    // The gun's pattern: stop what sounds, then lay the next shot over silence.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->SoundingOneShots(), 0);
    source->PlayOneShot(shot);
    EXPECT_EQ(source->SoundingOneShots(), 1);
    // Counts one-shots started, so the two cut off by Stop() are still included, and the recent
    // list keeps them as well.
    EXPECT_EQ(source->OneShotCount(), 3);
    ASSERT_EQ(source->RecentOneShots().size(), 3u);
    EXPECT_EQ(source->RecentOneShots()[0].clip, "shot");
    EXPECT_EQ(source->RecentOneShots()[0].volumeScale, 0.8f);
    EXPECT_EQ(source->RecentOneShots()[1].pitch, 2.0f);
}

// The recent one-shots hold the last ones, oldest first, once more have played than they keep;
// a clip name too long to sit in its text's own buffer comes back whole.
TEST_F(Presentation, RecentOneShotsKeepTheLastOnesOldestFirst) {
    auto* source = world.CreateObject("gun")->AddComponent<AudioSource>();
    auto shot = MakeAudioClip("a shot whose name is longer than a short text", 10);
    const std::size_t extra = 5, played = AudioSource::kRecentOneShots + extra;
    // The volume serves as a serial number. With 5 extra plays the oldest entry kept is number 5,
    // at volume 0.05.
    for (std::size_t i = 0; i < played; ++i) source->PlayOneShot(shot, static_cast<float>(i) / 100);
    const auto& recent = source->RecentOneShots();
    ASSERT_EQ(recent.size(), AudioSource::kRecentOneShots);
    for (std::size_t i = 0; i < recent.size(); ++i) {
        // Repeats the expression used when playing, so the floats match exactly.
        EXPECT_EQ(recent[i].volumeScale, static_cast<float>(i + extra) / 100) << i;
        EXPECT_EQ(recent[i].clip, shot->name);
    }
    EXPECT_EQ(recent.back().volumeScale, static_cast<float>(played - 1) / 100);
    EXPECT_EQ(source->OneShotCount(), static_cast<std::int64_t>(played));
}

TEST_F(Presentation, SoundPlaysItsLengthAndMuteOnlySilencesIt) {
    auto* source = world.CreateObject("music")->AddComponent<AudioSource>();
    source->SetClip(MakeAudioClip("theme", 0.5f));
    world.SetTimeScale(0);  // sound runs in real time, paused game or not
    source->Play();
    source->SetMute(true);
    // The clip lasts 30 frames. Checking after 29 and again after 31 avoids depending on rounding
    // at the exact end.
    run.RunFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);
    run.RunFrames(2);
    EXPECT_FALSE(source->IsPlaying());

    source->SetMute(false);
    source->SetVolume(0.5f);
    AudioListener::SetVolume(0);  // the mute setting
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);
    // The listener's volume is capped at 1, so the source's own 0.5 comes through unchanged.
    AudioListener::SetVolume(2);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    EXPECT_EQ(source->EffectiveVolume(), 0.5f);

    // Switched off, a source stops and ignores requests.
    source->SetLoop(true);
    source->Play();
    source->object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->PlayOneShot(source->Clip());
    // The two plays made while active count; the one requested while switched off does not.
    EXPECT_EQ(source->PlayCount(), 2);
    EXPECT_EQ(source->OneShotCount(), 0);
}

TEST_F(Presentation, MaterialSlotsAreReadAndWrittenWhole) {
    Object* item = world.CreateObject("helmet");
    auto* skinned = item->AddComponent<SkinnedMeshRenderer>();
    auto base = MakeMaterial("base");
    auto visor = MakeMaterial("visor", Color::FromBytes(169, 64, 0));
    auto gold = MakeMaterial("gold");
    skinned->SetMaterials({base, visor});

    auto slots = skinned->Materials();
    slots[1] = gold;
    EXPECT_EQ(skinned->Materials()[1], visor);  // the read list is a copy
    skinned->SetMaterials(slots);
    ASSERT_EQ(skinned->MaterialCount(), 2u);
    EXPECT_EQ(skinned->Materials()[0], base);
    EXPECT_EQ(skinned->Materials()[1], gold);
    EXPECT_EQ(item->GetComponent<MeshRenderer>(), nullptr);  // kinds of renderer stay apart
    EXPECT_EQ(item->GetComponent<Renderer>(), skinned);

    // A renderer's own copy changes alone; the shared material stays as it was.
    auto* floor = world.CreateObject("floor")->AddComponent<MeshRenderer>();
    floor->SetSharedMaterial(base);
    auto* other = world.CreateObject("wall")->AddComponent<MeshRenderer>();
    other->SetSharedMaterial(base);
    // The first call gives the floor its own copy and puts it in the slot, so later calls return
    // that same copy and SharedMaterial() now yields it too. The wall still holds base.
    MaterialRef own = floor->OwnMaterial();
    own->mainTextureOffset = {0.5f, 0.25f};
    EXPECT_EQ(floor->OwnMaterial(), own);
    EXPECT_EQ(floor->SharedMaterial(), own);
    EXPECT_EQ(base->mainTextureOffset, TextureOffset{});
    EXPECT_EQ(other->SharedMaterial(), base);
    base->color = Color::Red();  // shared: every user of it sees the change
    EXPECT_EQ(skinned->Materials()[0]->color, Color::Red());
}

TEST_F(Presentation, EffectsPlayForTheirDurationAndStopWithTheirObject) {
    Object* flash = world.CreateObject("flash");
    // Hidden before the effect is added, so nothing can start playing until the object is shown.
    flash->SetActive(false);
    auto* effect = flash->AddComponent<ParticleEffect>();
    effect->SetDuration(0.5f);
    Object* sparks = world.CreateObject("sparks", &flash->transform());
    auto* child = sparks->AddComponent<ParticleEffect>();
    // Set while still hidden, so showing the parent does not start this one. Its later playing can
    // then come only from the parent's Play().
    child->SetPlayOnAwake(false);
    child->SetLoop(true);

    effect->Play();  // hidden: nothing happens
    EXPECT_EQ(effect->PlayCount(), 0);
    flash->SetActive(true);  // shown: plays on its own
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    effect->Play();  // and its children with it
    EXPECT_TRUE(child->IsPlaying());
    world.SetTimeScale(2);
    // At double speed 15 frames make exactly 0.5 s, so one more puts the end safely behind.
    run.RunFrames(16);  // 0.53 s of game time
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());  // loops
    // The parent effect has already run out, yet stopping it must still reach the looping child.
    effect->Stop();
    EXPECT_FALSE(child->IsPlaying());
    effect->Play();
    flash->SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    // The three are the start on being shown, the Play() that also started the child and the one
    // after Stop(). The request made while hidden is not counted.
    EXPECT_EQ(effect->PlayCount(), 3);
}

TEST_F(Presentation, LinesAndTextsKeepWhatTheyAreGiven) {
    auto* line = world.CreateObject("aim")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    // Hiding the line must not lose its points, which are read back next.
    line->SetEnabled(false);
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_FALSE(line->IsVisible());
    // The write below is meant to log an error, so stderr is silenced around it and restored
    // straight after.
    SetLogToStderr(false);
    line->SetPosition(2, {9, 9, 9});  // outside: logged and ignored
    SetLogToStderr(true);
    EXPECT_EQ(line->PositionCount(), 2);
    // Reading outside the range gives zero, not the rejected point.
    EXPECT_EQ(line->GetPosition(2), Vector3::Zero());

    auto* label = world.CreateObject("box")->AddComponent<TextMesh>();
    label->SetText("49/50");
    label->SetColor(Color::FromBytes(100, 100, 100));
    EXPECT_EQ(label->Text(), "49/50");
    // Byte 100 becomes 100 / 255 = 0.39215687.
    EXPECT_EQ(label->GetColor().r, 0.39215687f);
}

TEST_F(Presentation, DrawingSettingsHoldTheirValuesWithinRange) {
    QualitySettings::SetTextureLimit(2);
    QualitySettings::SetShadows(ShadowQuality::Disable);
    QualitySettings::SetVSyncCount(0);
    QualitySettings::SetTargetFrameRate(25);
    EXPECT_EQ(QualitySettings::TextureLimit(), 2);
    EXPECT_EQ(QualitySettings::Shadows(), ShadowQuality::Disable);
    EXPECT_EQ(QualitySettings::VSyncCount(), 0);
    EXPECT_EQ(QualitySettings::TargetFrameRate(), 25);
    // Out-of-range values are adjusted, not refused: a limit of 9 becomes 3 and a count of -1
    // becomes 0. Had they been refused, the texture limit would still be 2 and the frame rate 25.
    QualitySettings::SetTextureLimit(9);
    QualitySettings::SetVSyncCount(-1);
    QualitySettings::SetTargetFrameRate(0);
    EXPECT_EQ(QualitySettings::TextureLimit(), 3);
    EXPECT_EQ(QualitySettings::VSyncCount(), 0);
    EXPECT_EQ(QualitySettings::TargetFrameRate(), -1);  // the platform's own pace

    ScreenSleep::SetTimeout(ScreenSleep::kNever);
    EXPECT_EQ(ScreenSleep::Timeout(), ScreenSleep::kNever);
}

}  // namespace
}  // namespace engine
