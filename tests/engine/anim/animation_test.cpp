/*
 * Plays named clips on a crate and checks when they count as playing, both while frames run and
 * when the object is switched off and on. MakeCrate gives the tests a looping one-second "Idle" as
 * the default and a half-second "Open" that ends by itself.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/log.h"

namespace engine {
namespace {

class AnimationTest : public ::testing::Test {
  protected:
    World world;
    HeadlessRunner run{world};

    Animation* MakeCrate(bool playAutomatically) {
        Object* o = world.CreateObject("crate");
        // Kept inactive until the play-automatically flag is set, because activation is the moment
        // that flag is acted on.
        o->SetActive(false);
        auto* a = o->AddComponent<Animation>(
            std::vector<AnimationClip>{{"Idle", 1.0f, true}, {"Open", 0.5f, false}}, "Idle");
        a->SetPlayAutomatically(playAutomatically);
        o->SetActive(true);
        return a;
    }
};

TEST_F(AnimationTest, PlaysClipsByNameForTheirLengthInGameTime) {
    Animation* a = MakeCrate(false);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(a->Play("Open"));
    EXPECT_TRUE(a->IsPlaying("Open"));
    EXPECT_FALSE(a->IsPlaying("Idle"));
    world.SetTimeScale(0);
    run.RunFrames(60);
    EXPECT_TRUE(a->IsPlaying());  // a paused game holds the clip
    world.SetTimeScale(1);
    // "Open" lasts 0.5 s, which is 30 frames at 60 per second: it still plays after 29 and has
    // ended after 31.
    run.RunFrames(29);
    EXPECT_TRUE(a->IsPlaying());
    run.RunFrames(2);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(a->CurrentClip(), "Open");

    SetLogToStderr(false);
    EXPECT_FALSE(a->Play("Explode"));
    SetLogToStderr(true);
    EXPECT_EQ(a->CurrentClip(), "Open");

    EXPECT_TRUE(a->Play());  // the default clip, which loops
    // Five seconds, or five rounds of the one-second loop.
    run.RunFrames(300);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    a->Stop();
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(AnimationTest, DefaultClipStartsOnActivationAndStopsWithTheObject) {
    Animation* a = MakeCrate(true);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    a->object().SetActive(false);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(a->Play("Open"));  // nothing plays on an inactive object
    a->object().SetActive(true);
    EXPECT_TRUE(a->IsPlaying("Idle"));
    ASSERT_EQ(a->Clips().size(), 2u);
    EXPECT_EQ(a->Clips()[1].name, "Open");
}

}  // namespace
}  // namespace engine
