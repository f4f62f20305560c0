#include "bosses/world_boss_manager.h"

#include <gtest/gtest.h>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "state/data_manager.h"
#include "tests/state/prefs_fixture.h"

namespace bosses {
namespace {

using state::DataManager;

// The Command Ship arena on its own: three inactive ships, each with its collider object, the
// start zone with the controller, the countdown text, the bar and two restart buttons, and a
// soldier (body and wide detection volume, both tagged "Player") standing away from the zone.
class ArenaStart : public state::testing::FreshStore {
  protected:
    // The difficulty is stored before the manager exists, so the manager finds it whenever it
    // first reads it. The batch lives until the end of Build and so spans the whole wiring of the
    // manager's fields.
    void Build(int difficulty) {
        DataManager::crtCommandShipDifficulty(difficulty);
        engine::World::Batch batch(world);
        zone = world.CreateObject("StartZone");
        zone->transform().SetPosition({0, 0, 0});
        auto* sphere = zone->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 2;
        // Without this, a source that started by itself could make IsPlaying true before the
        // countdown has ended.
        zone->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        arena = zone->AddComponent<WorldBossManager>();
        arena->audioClip = engine::MakeAudioClip("Music", 120);
        arena->startText = world.CreateObject("startText")->AddComponent<engine::Text>();
        arena->startText->object().SetActive(false);
        arena->bossHpBar = world.CreateObject("bossHpBar");
        arena->bossHpBar->SetActive(false);
        arena->restartBtn1 = world.CreateObject("quickRestart")->AddComponent<engine::Button>();
        arena->restartBtn2 = world.CreateObject("RestartButton")->AddComponent<engine::Button>();
        // Pointers to the manager's own handles let the loop below fill the fields directly. The
        // order has to follow the difficulty values, since the tests compare a ship's index with
        // the difficulty.
        engine::Handle<engine::Object>* ships[] = {&arena->commandShip, &arena->hardCommandShip,
                                                   &arena->veryHardCommandShip};
        engine::Handle<engine::Object>* bodies[] = {&arena->commandShipCollider, &arena->hardCommandShipCollider,
                                                    &arena->veryHardCommandShipCollider};
        for (int i = 0; i < 3; ++i) {
            engine::Object* ship = world.CreateObject("ship" + std::to_string(i));
            // The pairs stand at x = 100, 200 and 300 with z = 100, far from the zone at the
            // origin, so that the soldier is what enters it.
            ship->transform().SetPosition({100.0f * static_cast<float>(i + 1), 0, 100});
            // Colliders start disabled and ships hidden, so a later true from ArmedShip, ArmedBody
            // or Shown has to come from the manager.
            ship->AddComponent<engine::CapsuleCollider>()->SetEnabled(false);
            ship->SetActive(false);
            *ships[i] = ship;
            engine::Object* body = world.CreateObject("body" + std::to_string(i));
            body->transform().SetPosition({100.0f * static_cast<float>(i + 1), 0, 100});
            body->AddComponent<engine::CapsuleCollider>()->SetEnabled(false);
            *bodies[i] = body;
        }
        soldier = world.CreateObject("Player");
        soldier->SetTag("Player");
        soldier->transform().SetPosition({0, 0, -30});
        auto* volume = soldier->AddComponent<engine::SphereCollider>();
        volume->isTrigger = true;
        volume->radius = 20;  // already touches the zone: only the body starts the fight
        // The body is a child of the soldier, so moving the soldier's transform carries it along
        // into the zone.
        engine::Object* body = world.CreateObject("PlayerBody", &soldier->transform());
        body->SetTag("Player");
        body->AddComponent<engine::CapsuleCollider>()->radius = 0.5f;
    }
    void StepIntoZone() { soldier->transform().SetPosition({0, 0, 0}); }
    bool Shown(int i) const { return Ship(i)->ActiveSelf(); }
    engine::Object* Ship(int i) const {
        const engine::Handle<engine::Object>* ships[] = {&arena->commandShip, &arena->hardCommandShip,
                                                         &arena->veryHardCommandShip};
        return ships[i]->Get();
    }
    // Arming covers two separate objects for each difficulty, the ship and its collider object.
    // ArmedShip and ArmedBody read one each, so that a half-armed pair is noticed.
    bool ArmedShip(int i) const { return Ship(i)->GetComponent<engine::CapsuleCollider>()->Enabled(); }
    bool ArmedBody(int i) const {
        const engine::Handle<engine::Object>* bodies[] = {&arena->commandShipCollider, &arena->hardCommandShipCollider,
                                                          &arena->veryHardCommandShipCollider};
        return bodies[i]->Get()->GetComponent<engine::CapsuleCollider>()->Enabled();
    }
    engine::AudioSource& Music() const { return *zone->GetComponent<engine::AudioSource>(); }

    engine::World world;
    // Declared after world because it is built from a reference to it; members are also destroyed
    // in reverse order, so the runner goes first.
    engine::HeadlessRunner runner{world};
    engine::Object* zone = nullptr;
    engine::Object* soldier = nullptr;
    WorldBossManager* arena = nullptr;
};

class ArenaDifficulty : public ArenaStart, public ::testing::WithParamInterface<int> {};

TEST_P(ArenaDifficulty, TheStoredDifficultyShowsItsShipAndVeryHardLocksBothRestarts) {
    const int d = GetParam();
    Build(d);
    runner.RunFrames(2);
    // Checks both directions: with d = 1, ship 1 must be shown and ships 0 and 2 must stay hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(i), i == d);
    EXPECT_EQ(arena->restartBtn1->interactable, d != 2);
    EXPECT_EQ(arena->restartBtn2->interactable, d != 2);
    EXPECT_EQ(WorldBossManager::instance(), arena);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ArenaDifficulty, ::testing::Values(0, 1, 2));

TEST_F(ArenaStart, TheBodyStartsACountdownOfThreeSecondsThenTheMusicPlaysDoubledAndTheShipIsArmed) {
    Build(1);
    runner.RunSeconds(1);
    EXPECT_FALSE(arena->startText->object().ActiveSelf());  // the wide volume does not count
    EXPECT_FALSE(arena->Armed());

    StepIntoZone();
    runner.RunFrames(2);
    ASSERT_TRUE(arena->startText->object().ActiveSelf());
    EXPECT_TRUE(arena->bossHpBar->ActiveSelf());
    // The trigger goes off as soon as the countdown starts, which keeps a second entry from
    // starting another one. Build never assigns this field, so the manager has to find the
    // collider itself.
    EXPECT_FALSE(arena->sphere->Enabled());
    EXPECT_EQ(arena->startText->text, "3");
    runner.RunSeconds(1);
    EXPECT_EQ(arena->startText->text, "2");
    runner.RunSeconds(1);
    EXPECT_EQ(arena->startText->text, "1");
    EXPECT_FALSE(ArmedShip(1));
    EXPECT_FALSE(Music().IsPlaying());
    // Together with the two seconds and two frames above, this stops just short of 3 s; the next
    // 0.2 s crosses it.
    runner.RunSeconds(0.9);
    EXPECT_FALSE(ArmedShip(1));  // not before 3 s
    runner.RunSeconds(0.2);
    EXPECT_FALSE(arena->startText->object().ActiveSelf());
    EXPECT_TRUE(ArmedShip(1));
    EXPECT_TRUE(ArmedBody(1));
    EXPECT_FALSE(ArmedShip(0));
    EXPECT_FALSE(ArmedBody(2));
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), arena->audioClip);
    EXPECT_EQ(Music().PlayCount(), 1);
    EXPECT_EQ(Music().OneShotCount(), 1);  // the same clip once more over it

    // Leaving and entering again does nothing more.
    soldier->transform().SetPosition({0, 0, -30});
    // The frames spent outside matter: moving out and back with no step between would leave the
    // world nothing to notice.
    runner.RunFrames(2);
    StepIntoZone();
    runner.RunSeconds(1);
    EXPECT_FALSE(arena->startText->object().ActiveSelf());

    WorldBossManager::instance()->StopBGM();
    EXPECT_FALSE(Music().IsPlaying());
    // One-shots are counted apart from the main clip, so stopping the music has to silence both
    // layers.
    EXPECT_EQ(Music().SoundingOneShots(), 0);
}

TEST_F(ArenaStart, AnUnknownDifficultyShowsAndArmsNothing) {
    // One past the last ship's index, so no ship matches.
    Build(3);
    StepIntoZone();
    // Four seconds is longer than the three-second countdown, so arming would have happened by
    // now.
    runner.RunSeconds(4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Shown(i));
        EXPECT_FALSE(ArmedShip(i));
        EXPECT_FALSE(ArmedBody(i));
    }
    EXPECT_TRUE(arena->restartBtn1->interactable);
    EXPECT_TRUE(Music().IsPlaying());  // the countdown and the music still run, as ever
}

}  // namespace
}  // namespace bosses
